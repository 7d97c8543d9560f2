/*
 * Shows one page at a time under a row of tabs that it measures, paints and hit-tests itself. A
 * TTabSheet joins or leaves through SetPageControl, which has the TPageControl update FPages, the
 * pages in tab order, and FActif, the index of the shown one or -1. SetActivePageIndex is where
 * pages are shown and hidden, and it raises no event; clicks and arrow keys go through Choisir,
 * which adds OnChange. The tab height feeds both the painting and AdjustClientRect, so a change of
 * it must realign the pages.
 */
#include "ui/window/controles/Onglets.h"

#include <algorithm>

#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The frame around the pages' area.
constexpr int kBordure = 2;
// A tab's room beside its caption, at 96 DPI.
constexpr int kMargeOnglet = 6;

}  // namespace

// TTabSheet.

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    ControlStyle |= csAcceptsControls;
    // The colour of the active tab, which opens onto the page.
    SetColor(clWindow);
    // A page starts hidden and is shown by SetActivePageIndex when it becomes the active one.
    SetVisible(false);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
    // Leaves the page control first, or FPages would keep a pointer to a destroyed page.
    SetPageControl(nullptr);
}

// The order matters: the old control drops the page while it is still linked to it, and the new
// link and parent are in place before AjouterPage, which may show the page at once.
void TTabSheet::SetPageControl(TPageControl* APageControl) {
    if (FPageControl == APageControl) return;
    if (FPageControl) FPageControl->RetirerPage(this);
    FPageControl = APageControl;
    SetParent(APageControl);
    if (FPageControl) FPageControl->AjouterPage(this);
}

void TTabSheet::SetTabVisible(bool AValue) {
    if (AValue == FTabVisible) return;
    FTabVisible = AValue;
    if (FPageControl) FPageControl->OngletMontreOuCache(this);
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

// TPageControl.

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    ControlStyle |= csAcceptsControls;
    TabStop = true;
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // The list does not own its pages. One destroyed later would, without this, call RetirerPage
    // on a control already gone.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
}

TTabSheet* TPageControl::ActivePage() const {
    return FActif >= 0 && FActif < PageCount() ? FPages[static_cast<std::size_t>(FActif)] : nullptr;
}

// An index out of range means no page, and all are hidden. A page whose tab is hidden is accepted:
// only the tab is missing then.
void TPageControl::SetActivePageIndex(int AIndex) {
    if (AIndex < 0 || AIndex >= PageCount()) AIndex = -1;
    FActif = AIndex;
    for (int i = 0; i < PageCount(); ++i) Pages(i)->SetVisible(i == FActif);
    Invalidate();
}

void TPageControl::SetTabHeight(int AHauteur) {
    AHauteur = std::max(AHauteur, 0);
    if (AHauteur == FTabHeight) return;
    FTabHeight = AHauteur;
    // The pages' area starts under the tabs, so they have to move with the new height.
    Realign();
    Invalidate();
}

int TPageControl::HauteurOngletsEffective() const {
    if (FTabHeight > 0) return FTabHeight;
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = const_cast<TPageControl*>(this)->Font();
    // The margin scales with the resolution: at 144 DPI the 6 pixels become 9, added once to the
    // height here and twice to a tab's width.
    return mesure.Canvas().TextHeight(u"0") + MulDiv(kMargeOnglet, CurrentPPI(), 96);
}

int TPageControl::LargeurOnglet(int AIndex) const {
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = const_cast<TPageControl*>(this)->Font();
    return mesure.Canvas().TextWidth(Pages(AIndex)->Caption()) +
           2 * MulDiv(kMargeOnglet, CurrentPPI(), 96);
}

// Tabs stand side by side from the border, hidden ones taking no room: with widths 50 and 60
// around a hidden tab, the third spans 52 to 112.
TRect TPageControl::TabRect(int AIndex) const {
    if (AIndex < 0 || AIndex >= PageCount() || !Pages(AIndex)->TabVisible()) return TRect{};
    int gauche = kBordure;
    for (int i = 0; i < AIndex; ++i)
        if (Pages(i)->TabVisible()) gauche += LargeurOnglet(i);
    return {gauche, 0, gauche + LargeurOnglet(AIndex), HauteurOngletsEffective()};
}

int TPageControl::IndexOfTabAt(int X, int Y) const {
    for (int i = 0; i < PageCount(); ++i) {
        const TRect r = TabRect(i);
        // Right and bottom are exclusive, so neighbouring tabs share no pixel; the empty rectangle
        // of a hidden tab holds no point and cannot be hit.
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
    }
    return -1;
}

void TPageControl::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    // Only a height given explicitly is scaled; one derived from the font must stay 0 to go on
    // following it.
    if (AM > 0 && AD > 0 && FTabHeight > 0) SetTabHeight(MulDiv(FTabHeight, AM, AD));
}

void TPageControl::AdjustClientRect(TRect& ARect) {
    TCustomControl::AdjustClientRect(ARect);
    // A rectangle of 289 by 193 with tabs 20 high leaves the pages 2, 22, 287, 191.
    ARect = {ARect.Left + kBordure, ARect.Top + HauteurOngletsEffective() + kBordure,
             ARect.Right - kBordure, ARect.Bottom - kBordure};
}

void TPageControl::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect client = ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(client);
    const int hauteur = HauteurOngletsEffective();
    canvas.Brush.Color = clBtnShadow;
    // Drawn before the tabs, which then paint over its top line.
    canvas.FrameRect({client.Left, client.Top + hauteur, client.Right, client.Bottom});
    canvas.Font = Font();
    for (int i = 0; i < PageCount(); ++i) {
        if (!Pages(i)->TabVisible()) continue;
        TRect r = TabRect(i);
        const bool actif = i == FActif;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = actif ? clWindow : clBtnFace;
        canvas.FillRect({r.Left, r.Top, r.Right, r.Bottom + (actif ? 1 : 0)});
        canvas.Brush.Color = clBtnShadow;
        // An inactive tab reaches one pixel lower, its bottom edge falling on the page frame's top
        // line, so the two show as one line.
        canvas.FrameRect({r.Left, r.Top, r.Right, r.Bottom + (actif ? 0 : 1)});
        if (actif) {
            canvas.Brush.Color = clWindow;
            // Wipes the active tab's bottom edge and the frame line under it, keeping the sides,
            // so that the tab opens onto its page: with tabs 20 high, rows 19 and 20.
            canvas.FillRect({r.Left + 1, r.Bottom - 1, r.Right - 1, r.Bottom + 1});
        }
        canvas.Brush.Style = bsClear;
        canvas.Font.SetColor(Pages(i)->Enabled() && Enabled() ? Font().Color() : clGrayText);
        canvas.DrawText(Pages(i)->Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (actif && Focused())
            canvas.DrawFocusRect({r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2});
    }
}

// The user's way to change page. Choosing the active page again does nothing, so OnChange means a
// real change, raised once the new page is shown.
void TPageControl::Choisir(int AIndex) {
    if (AIndex == FActif || AIndex < 0 || AIndex >= PageCount()) return;
    SetActivePageIndex(AIndex);
    Declencher(OnChange, this);
}

void TPageControl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseDown(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    const int index = IndexOfTabAt(X, Y);
    if (index < 0) return;
    // Focus is taken even when the active tab is clicked, where Choisir has nothing to do.
    if (CanFocus()) SetFocus();
    Choisir(index);
}

void TPageControl::KeyDown(WORD& AKey, TShiftState AShift) {
    TCustomControl::KeyDown(AKey, AShift);
    const int sens = AKey == VK_LEFT ? -1 : AKey == VK_RIGHT ? 1 : 0;
    if (sens == 0) return;
    // Hidden tabs are stepped over: from page 0 with tab 1 hidden, Right goes to 2. At either end
    // nothing is found and the key is left as it was.
    const int suivante = PageAvecOnglet(FActif + sens, sens);
    if (suivante >= 0) {
        Choisir(suivante);
        AKey = 0;
    }
}

void TPageControl::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    // A fixed tab height does not depend on the font, so the pages need not move then.
    if (AMessage.Msg == CM_FONTCHANGED && FTabHeight == 0) Realign();
}

void TPageControl::AjouterPage(TTabSheet* APage) {
    FPages.push_back(APage);
    // With no page active, the first in the list is shown; otherwise the active one stays.
    if (FActif < 0) SetActivePageIndex(0);
    Invalidate();
}

// Searches from AIndex itself, in steps of ASens, which must be 1 or -1: with 0 the loop would not
// advance past a hidden tab.
int TPageControl::PageAvecOnglet(int AIndex, int ASens) const {
    for (int i = AIndex; i >= 0 && i < PageCount(); i += ASens)
        if (Pages(i)->TabVisible()) return i;
    return -1;
}

void TPageControl::OngletMontreOuCache(TTabSheet* APage) {
    // Hiding the active page's tab moves to the first page with a tab, or to none. Choisir is not
    // used, so no OnChange is raised.
    if (APage == ActivePage() && !APage->TabVisible()) SetActivePageIndex(PageAvecOnglet(0, 1));
    Invalidate();
}

void TPageControl::RetirerPage(TTabSheet* APage) {
    const auto position = std::find(FPages.begin(), FPages.end(), APage);
    if (position == FPages.end()) return;
    const int index = static_cast<int>(position - FPages.begin());
    FPages.erase(position);
    // With three pages and 2 active, removing 0 makes the index 1, still the same page; removing 2
    // itself also gives 1, the new last one. Removing an active page 1 keeps the index, which now
    // means its successor.
    if (index < FActif || FActif >= PageCount()) --FActif;
    // Called even when the index is unchanged, since another page may now stand there and has to
    // be shown.
    SetActivePageIndex(FActif < 0 && PageCount() > 0 ? 0 : FActif);
}

}  // namespace vx
