/*
 * Runs the drop-down of a smart search: it ranks the items, fills a list box with the best ones,
 * places the window against the edit and draws the rows with the matched characters highlighted. A
 * search goes through Rechercher, then ApresRecherche, which shows or hides the list by its row
 * count. Selection changes made while showing, hiding or hovering are posted to this window, and
 * SurSelection later applies them to the list box and tells the edit. Row numbers double as
 * indexes into FResults when the rows come from a ranked search, so both must keep the same order.
 */
#include "ui/controls/recherche/VXListBoxForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Collation.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/recherche/VXSmartSearch.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Ecrans.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

TVXListBoxForm::TVXListBoxForm(TVXSmartSearch* ASmartSearch, TComparateurResultats AComparateur)
    : TVXSkinPanel(ASmartSearch), FResults(std::move(AComparateur)), FSmartSearch(ASmartSearch) {
    SetVisible(false);
    SetColor(VXJeuxCouleurs::CouleurFond());
    Font().SetStyle(TFontStyles{fsBold, fsItalic});
    Font().SetColor(clGrayText);
    FListBox = new TVXListBox(this);
    FListBox->SetName(u"ListBox");
    FListBox->SetParent(this);
    FListBox->SetAlign(alClient);
    FListBox->SetStyle(lbOwnerDrawVariable);
    FListBox->SetBorderStyle(bsNone);
    FListBox->SetMultiSelect(false);
    FListBox->SetExtendedSelect(false);
    VXJeuxCouleurs::InitialiserPoliceGras(&FListBox->Font(), VXJeuxCouleurs::CouleurTexte(true));
    // PlacerListe computes the window's height from this same scaled value; the two must change
    // together or rows would be cut off or leave a gap.
    FListBox->OnMeasureItem = [this](TWinControl*, int, int& AHauteur) {
        AHauteur = VXDPI::ValeurSelonDPI(FSmartSearch->DropDownItemHeight());
    };
    FListBox->OnDrawItem = [this](TControl*, int AIndex, const TRect& R, TOwnerDrawState S) {
        DessinerElement(AIndex, R, S);
    };
    FListBox->OnMouseDown = [this](TControl*, TMouseButton, TShiftState, int, int) {
        FSourisDansListe = true;
    };
    // With AutoComplete the edit is given the chosen row directly, before the list is closed,
    // rather than through a posted message that would arrive after the closing.
    FListBox->OnMouseUp = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        if (AButton != mbLeft) return;
        if (FSmartSearch->AutoComplete())
            FSmartSearch->Perform(WM_SELECTION_EDITION, 1, FListBox->ItemIndex());
        FSmartSearch->FermerListe(true);
    };
}

// A virtual call made from the base destructor no longer reaches this class's DestroyWnd, so the
// widget is taken off the drop-down register here as well.
TVXListBoxForm::~TVXListBoxForm() {
    if (HandleAllocated()) RetirerListeSurgissante(Widget());
}

void TVXListBoxForm::DestroyWnd() {
    // Done first, while Widget() still designates the window that CreerWidget registered.
    if (HandleAllocated()) RetirerListeSurgissante(Widget());
    TVXSkinPanel::DestroyWnd();
}

QWidget* TVXListBoxForm::CreerWidget(QWidget* /*AParent*/) {
    // Above the edit's window and gone with it. A tool-tip kind of window:
    // a plain tool window is activated when shown by some platforms (the
    // offscreen one, some window managers), which would take the focus and
    // the keys from the edit; this kind never is, and it is placed exactly
    // where asked.
    QWidget* parent = FSmartSearch->HandleAllocated() ? FSmartSearch->Widget()->window() : nullptr;
    QWidget* w = TVXSkinPanel::CreerWidget(parent);
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                      Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
    // Known as a drop-down while it shows: a press in it is not a press
    // outside an entry in progress, and the periodic refresh waits for it.
    InscrireListeSurgissante(w);
    SuivreFocusEtActivation();
    return w;
}

// Turns Qt's application and focus signals into messages, so that the rules for closing the list
// stay together in Dispatch.
void TVXListBoxForm::SuivreFocusEtActivation() {
    // Connected through the window: the connections go with it.
    QWidget* w = Widget();
    if (!w || !qApp) return;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, w,
                     [this](Qt::ApplicationState AEtat) {
                         Perform(WM_ACTIVATEAPP, AEtat == Qt::ApplicationActive ? 1 : 0, 0);
                     });
    if (auto* app = qobject_cast<QApplication*>(qApp))
        QObject::connect(app, &QApplication::focusChanged, w,
                         [this](QWidget*, QWidget*) { Perform(CM_FOCUSCHANGED, 0, 0); });
}

// The list box fills the client area (alClient); shrinking that area by one pixel on each side
// keeps it off the border drawn by Paint.
void TVXListBoxForm::AdjustClientRect(TRect& ARect) {
    TVXSkinPanel::AdjustClientRect(ARect);
    // The one-pixel frame of the drop-down.
    ARect = {ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1};
}

void TVXListBoxForm::Paint() {
    TCanvas& c = *Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
    c.Brush.Color = VXJeuxCouleurs::CouleurBordure();
    c.FrameRect(ClientRect());
}

bool TVXListBoxForm::FocusChezNous() const {
    return Focused() || FSmartSearch->Focused() || FListBox->Focused();
}

// Searching.

void TVXListBoxForm::Rechercher(const String& AText) {
    // MaxResults does not limit the rows in this mode: every item is loaded, in its stored order.
    if (FSmartSearch->SearchDepth() == sdCustom) {
        // No ranking: the rows are highlighted by the words searched, not
        // by the masks of an earlier search.
        FResults.Clear();
        FTexteRecherche = AText;
        std::vector<TTexteObjet> tous;
        for (int i = 0; i < FItems.Count(); ++i) tous.push_back({FItems.Texte(i), FItems.Objet(i)});
        FListBox->SetItems(std::move(tous));
        ApresRecherche();
        return;
    }
    const String t = Trim(AText);
    if (t.empty()) {
        // Nothing is searched any more: no result is left to report.
        FResults.Clear();
        if (FListBox->Count() > 0) {
            // The message is handled after the Clear below, when the list may already have no
            // selected row. An index of -1 would then be dropped by SurSelection as no change; -2
            // gets through, so the edit is told.
            PosterSelection(1, -2);
            FListBox->Clear();
        }
        MasquerListe();
        return;
    }
    // Below the minimum length the list is only hidden; the rows and results of the previous
    // search stay in place.
    if (Length(t) < FSmartSearch->MinSearchLength()) {
        MasquerListe();
        return;
    }
    FTexteRecherche = t;
    // The returns above ensure what ClasserElements expects: a trimmed, non-empty text and a depth
    // other than sdCustom.
    ClasserElements(FItems, t, FSmartSearch->SearchDepth(), FSmartSearch->MaxResults(), FResults);
    // When the option is off the rows are left alone, and ApresRecherche decides on whatever the
    // list box already holds.
    if (FSmartSearch->RemplirListe()) RemplirListe();
    ApresRecherche();
}

void TVXListBoxForm::RemplirListe() {
    std::vector<TTexteObjet> lignes;
    // A negative MaxResults counts as 0 and gives no row. FResults itself is not cut: with 12
    // results and a maximum of 8, rows 0 to 7 show results 0 to 7 and the other four remain in
    // FResults.
    const int max = std::max(0, FSmartSearch->MaxResults());
    for (const TResultInfo& r : FResults) {
        if (static_cast<int>(lignes.size()) >= max) break;
        lignes.push_back({r.FString, r.FObject});
    }
    FListBox->SetItems(std::move(lignes));
}

void TVXListBoxForm::ApresRecherche() {
    // When drop-downs are not accepted, the list is neither shown nor hidden here.
    if (!FSmartSearch->AcceptDropDown()) return;
    if (FListBox->Count() > 0)
        AfficherListe();
    else
        MasquerListe();
}

// Showing and placing.

void TVXListBoxForm::AfficherListe() {
    FListBox->ShowHint = FSmartSearch->ShowHint;
    if (FSmartSearch->ShowHint)
        FListBox->OnMouseMove = [this](TControl*, TShiftState, int X, int Y) {
            // ItemAtPos gives a negative index away from the rows, which leaves the selection as
            // it is. Moves within one row post the same index again, and SurSelection ignores the
            // repeats.
            const int i = FListBox->ItemAtPos({X, Y});
            if (i >= 0) PosterSelection(0, i);
        };
    else
        FListBox->OnMouseMove = nullptr;
    PlacerListe();
    SetVisible(true);
    // The loop below and show() use Widget(), so the window must exist by now.
    HandleNeeded();
    // The keys stay with the edit: nothing in the drop-down takes the focus.
    // Hovering is followed only when it selects.
    for (QWidget* w : Widget()->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setMouseTracking(FSmartSearch->ShowHint);
    }
    Widget()->show();
    Widget()->raise();
    // With AutoComplete no row is preselected.
    if (FSmartSearch->AutoComplete()) {
        PosterSelection(1, -1);
        return;
    }
    // Otherwise the first row equal to the edit's text, ignoring case, is selected, or row 0 when
    // none is. With rows "Lyon" and "Paris", the text "paris" selects row 1 and "Lille" selects
    // row 0.
    int index = -1;
    const String texte = FSmartSearch->Text();
    for (int i = 0; i < FListBox->Count() && index < 0; ++i)
        if (ComparerSelonLocale(FListBox->Item(i), texte, {TOptionComparaison::ocIgnorerCasse}) ==
            0)
            index = i;
    PosterSelection(1, std::max(0, index));
}

void TVXListBoxForm::MasquerListe() {
    // The focus goes back to the edit only from the drop-down itself: a
    // list closed because the user went to another control leaves the
    // focus there.
    const bool focusIci = Focused() || FListBox->Focused();
    if (Visible()) {
        SetVisible(false);
        if (HandleAllocated()) Widget()->hide();
    }
    if (focusIci) VXComCtrls::DonnerFocus(FSmartSearch);
    if (FSmartSearch->AutoComplete()) PosterSelection(1, -1);
}

void TVXListBoxForm::PlacerListe() {
    const int h = VXDPI::ValeurSelonDPI(FSmartSearch->DropDownItemHeight());
    const int m = VXDPI::ValeurSelonDPI(2);
    const TPoint o = FSmartSearch->ClientOrigin();
    // One pixel up, so that the list overlaps the edit's bottom edge.
    int top = o.Y + FSmartSearch->Height() - 1;
    // The margin makes room for the frame: 8 rows of 20 with a margin of 2 give 162, of which
    // AdjustClientRect leaves 160 to the list box.
    int hauteur = FListBox->Count() * h + m;
    int largeur = FSmartSearch->Width();
    if (FSmartSearch->AutosizeListWidth())
        for (int i = 0; i < FListBox->Count(); ++i)
            largeur = std::max(largeur, FListBox->LargeurTexte(FListBox->Item(i)) + 2 * m);
    // RemplirListe never exceeds MaxResults, so this applies to rows loaded otherwise, as under
    // sdCustom.
    if (FListBox->Count() > FSmartSearch->MaxResults()) largeur += GetSystemMetrics(SM_CXVSCROLL);
    int left = o.X - 2;
    const TRect edit{o.X, o.Y, o.X + FSmartSearch->Width(), o.Y + FSmartSearch->Height()};
    if (const std::optional<TMonitor> moniteur = Screen::MonitorFromRect(edit)) {
        const TRect& b = moniteur->BoundsRect;
        // The height is capped to the larger of the spaces above and below the edit, so a list
        // that does not fit below fits above. On a monitor from 0 to 1080, with the edit at 900
        // and 24 high, top is 923; a height of 162 would end at 1085, so the list moves up to 738
        // and ends at 900.
        hauteur = std::min(hauteur, std::max(o.Y - b.Top, b.Bottom - top));
        if (top + hauteur > b.Bottom) top = o.Y - hauteur;
        if (left + largeur > b.Right) left = b.Right - largeur;
    }
    if (Left() != left || Top() != top || Width() != largeur || Height() != hauteur)
        SetBounds(left, top, largeur, hauteur);
}

// Selection.

void TVXListBoxForm::PosterSelection(WPARAM APrise, int AIndex) {
    // PostMessage needs a window handle, and a selection can be posted before the list was ever
    // shown.
    HandleNeeded();
    PostMessage(Handle(), WM_SELECTION_LISTE, APrise, static_cast<LPARAM>(AIndex));
}

void TVXListBoxForm::SurSelection(WPARAM APrise, LPARAM AIndex) {
    // Stops repeated selections from reaching the edit; -2 is exempt because it reports an emptied
    // list, not a row.
    if (AIndex == FListBox->ItemIndex() && AIndex != -2) return;
    FListBox->SetItemIndex(AIndex < 0 ? -1 : static_cast<int>(AIndex));
    // The edit receives the raw index, so it can tell -2 from -1 although the list box shows no
    // selection for both.
    FSmartSearch->Perform(WM_SELECTION_EDITION, APrise, AIndex);
}

void TVXListBoxForm::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_SELECTION_LISTE:
            SurSelection(AMessage.WParam, AMessage.LParam);
            return;
        case WM_ACTIVATEAPP:
            TVXSkinPanel::Dispatch(AMessage);
            if (AMessage.WParam == 0) FSmartSearch->FermerListe(false);
            return;
        case CM_FOCUSCHANGED:
            TVXSkinPanel::Dispatch(AMessage);
            // The list stays open while the focus is in the edit, this panel or the list box; a
            // move to another control closes it.
            if (!FocusChezNous()) FSmartSearch->FermerListe(false);
            return;
        default:
            break;
    }
    TVXSkinPanel::Dispatch(AMessage);
}

// Drawing.

void TVXListBoxForm::DessinerElement(int AIndex, const TRect& R, TOwnerDrawState AState) {
    TCanvas& c = FListBox->Canvas();
    const bool choisi = (AState & odSelected) != 0;
    const TColor fond =
        choisi ? VXJeuxCouleurs::CouleurSelection() : VXJeuxCouleurs::CouleurFondGrise();
    c.Font.SetColor(choisi ? VXJeuxCouleurs::CouleurTexteSelection()
                           : VXJeuxCouleurs::CouleurTexte(true));
    c.Brush.Style = bsSolid;
    c.Brush.Color = fond;
    c.FillRect(R);
    const int m = VXDPI::ValeurSelonDPI(2);
    int x = R.Left + m;
    const String& texte = FListBox->Item(AIndex);
    auto* objet = static_cast<TObject*>(FListBox->Objet(AIndex));
    const TGraphic* image = nullptr;
    TypeInfoChar glyphe{};
    bool parDefaut = true;
    if (FSmartSearch->OnDropDownDrawItem) {
        Declencher(FSmartSearch->OnDropDownDrawItem, FSmartSearch, c, AIndex, texte, objet, R,
                   AState, image, glyphe, parDefaut);
        // The handler may draw the whole row itself, over the background already filled, or just
        // supply an image or glyph and leave the rest to the code below.
        if (!parDefaut) return;
    }
    // Image and glyph each take a square as high as the row. With a height of 20 and a margin of
    // 2, the text starts at 2 from the left edge, at 24 with one of them and at 46 with both.
    const int cote = R.Bottom - R.Top;
    if (image) {
        DessinerGraphicAjuste(c, {x, R.Top, x + cote, R.Bottom}, image, taCenter, vaCenter);
        x += cote + m;
    }
    if (glyphe.Initialized()) {
        DessinerInfoChar(c, {x, R.Top, x + cote, R.Bottom}, glyphe, taCenter, vaCenter, clDefault);
        x += cote + m;
    }
    const int th = c.TextHeight(u"0");
    const int y = R.Top + (cote - th) / 2;
    // A selected row is drawn plain, so highlight patches do not break up the selection colour.
    if (!FSmartSearch->HighLightWords() || choisi) {
        c.TextOut(x, y, texte);
        return;
    }
    DessinerTexteSurligne(c, AIndex, x, y, fond);
}

void TVXListBoxForm::DessinerTexteSurligne(TCanvas& C, int AIndex, int X, int Y, TColor AFond) {
    const String& texte = FListBox->Item(AIndex);
    // A row with a result uses its mask; other rows are searched again for the words of
    // FTexteRecherche. Both give positions in the normalised text, which match the stored text
    // because normalisation keeps its length.
    const std::vector<TPlageSurlignee> plages =
        AIndex < FResults.Count()
            ? PlagesDuMasque(FResults[AIndex].FWordMask)
            : PlagesDesMots(NormaliserRecherche(texte), NormaliserRecherche(FTexteRecherche));
    const auto surligne = [&](int APosition) {
        return std::any_of(plages.begin(), plages.end(), [&](const TPlageSurlignee& p) {
            return APosition >= p.Debut && APosition < p.Debut + p.Longueur;
        });
    };
    const int th = C.TextHeight(u"0");
    int x = X;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A character outside the basic plane takes one cell for its pair.
        const std::size_t n =
            (texte[i] >= 0xD800 && texte[i] <= 0xDBFF && i + 1 < texte.size()) ? 2 : 1;
        const int w = C.TextWidth(StringView(texte).substr(i, n));
        // Ranges are 1-based and i is 0-based. Searching "ari" in "Paris" gives start 2, length 3,
        // so i from 1 to 3 is highlighted.
        C.Brush.Color = surligne(static_cast<int>(i) + 1) ? kCouleurSurlignage : AFond;
        C.FillRect({x, Y, x + w, Y + th});
        x += w;
        i += n - 1;
    }
    // The text goes over the patches in one piece, with a transparent background that leaves them
    // visible; the canvas settings are then put back for the next drawing.
    const bool opaque = C.FondOpaque;
    C.Brush.Style = bsClear;
    C.FondOpaque = false;
    C.TextOut(X, Y, texte);
    C.FondOpaque = opaque;
    C.Brush.Style = bsSolid;
}

}  // namespace vx
