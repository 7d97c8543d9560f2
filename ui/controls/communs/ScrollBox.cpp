#include "ui/controls/communs/ScrollBox.h"

#include <algorithm>
#include <cstdlib>

#include "ui/controls/communs/EvenementDefilement.h"
#include "ui/controls/communs/MessagesRedimension.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

namespace {

// A notch of the wheel, in pixels of the content.
constexpr int kPasMolette = 120;

const TInscriptionCrochetStyle kCrochet{u"TVXScrollBox", u"TScrollBoxStyleHook"};

}  // namespace

TVXScrollBox::TVXScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    ControlStyle |= csAcceptsControls;
    VXDPI::PreparerControleSkin(this, StyleElementsClientBordure);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    SetParentColor(false);
    SetColor(VXJeuxCouleurs::CouleurFond());
    UseWheelForScrolling = true;
    HorzScrollBar().Margin = 0;
    VertScrollBar().Margin = 0;
    SetBounds(0, 0, 185, 41);
}

void TVXScrollBox::CreateWnd() {
    TScrollingWinControl::CreateWnd();
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
}

void TVXScrollBox::MettreAJourBarresDefilement() {
    if (EtatContient(csDesigning)) return;
    auto& horz = HorzScrollBar();
    auto& vert = VertScrollBar();
    const bool horzVisible = horz.Range() > Width();
    const bool vertVisible = vert.Range() > Height();
    if (horz.Visible() != horzVisible) horz.SetVisible(horzVisible);
    if (vert.Visible() != vertVisible) vert.SetVisible(vertVisible);
}

void TVXScrollBox::AdjustClientRect(TRect& ARect) {
    TScrollingWinControl::AdjustClientRect(ARect);
    MettreAJourBarresDefilement();
}

void TVXScrollBox::AlignControls(TControl* AControl, TRect& ARect) {
    TScrollingWinControl::AlignControls(AControl, ARect);
    CalculerEtendue();
    MettreAJourBarresDefilement();
}

void TVXScrollBox::ChangeScale(int AM, int AD) {
    TScrollingWinControl::ChangeScale(AM, AD);
    MettreAJourBarresDefilement();
}

bool TVXScrollBox::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (!DefilementMolette) return TScrollingWinControl::DoMouseWheel(AShift, ADelta, APoint);
    // The handlers first; the box's own steps replace the bars' increment.
    if (TWinControl::DoMouseWheel(AShift, ADelta, APoint)) return true;
    auto& vert = VertScrollBar();
    if (!vert.IsScrollBarVisible() || ADelta == 0) return false;
    // A notch is 120; a finer wheel's smaller delta still moves one step.
    const int crans = std::max(std::abs(ADelta) / 120, 1);
    vert.SetPosition(vert.Position() + (ADelta < 0 ? 1 : -1) * crans * kPasMolette);
    return true;
}

void TVXScrollBox::CalculerEtendue() {
    if (!AutoScroll || FCalculEtendue) return;
    FCalculEtendue = true;
    // The children stand at their place in the scrolled content; an aligned
    // one counts only across its bands (an alTop child's height, not its
    // width, which follows the box).
    int droite = 0, bas = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl& enfant = *Controls(i);
        if (!enfant.Visible()) continue;
        const TAlign a = enfant.Align();
        if (a == alNone || a == alLeft || a == alRight)
            droite = std::max(droite, enfant.Left() + enfant.Width() + HorzScrollBar().Position());
        if (a == alNone || a == alTop || a == alBottom)
            bas = std::max(bas, enfant.Top() + enfant.Height() + VertScrollBar().Position());
    }
    if (HorzScrollBar().Range() != droite) HorzScrollBar().SetRange(droite);
    if (VertScrollBar().Range() != bas) VertScrollBar().SetRange(bas);
    FCalculEtendue = false;
}

void TVXScrollBox::DoPostResize() {
    Declencher(OnPostResize, this);
}

void TVXScrollBox::Defilement(TMessage& AMessage) {
    SignalerDefilement(*this, AMessage, AMessage.Msg == WM_HSCROLL ? OnHScroll : OnVScroll);
}

void TVXScrollBox::Dispatch(TMessage& AMessage) {
    if (TraiterRedimension(
            FRedimension, *this, AMessage, [&] { TScrollingWinControl::Dispatch(AMessage); },
            [&] { DoPostResize(); }))
        return;
    switch (AMessage.Msg) {
        case CM_VISIBLECHANGED:
            TScrollingWinControl::Dispatch(AMessage);
            if (Visible() && FRedimension.Solder()) DoPostResize();
            return;
        case WM_HSCROLL:
        case WM_VSCROLL:
            Defilement(AMessage);
            break;
        default:
            break;
    }
    TScrollingWinControl::Dispatch(AMessage);
}

}  // namespace vx
