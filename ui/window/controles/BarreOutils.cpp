/*
 * Draws a row of caption buttons on one self-painted control and routes the mouse to them. The
 * buttons have no window: DisposerBoutons computes their left edges and widths, and both hit
 * testing and painting rely on that result, so a change of caption, requested width, font or scale
 * runs it again. FSurvole and FPresse point at buttons owned by FBoutons; EtatBouton combines them
 * with the enabled and down flags to pick the look.
 */
#include "ui/window/controles/BarreOutils.h"

#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// A button's room beside its caption, at 96 DPI.
constexpr int kMargeBouton = 8;

}  // namespace

// TToolButton.

void TToolButton::SetCaption(String ACaption) {
    FCaption = std::move(ACaption);
    FBarre.DisposerBoutons();
}

void TToolButton::SetEnabled(bool AEnabled) {
    if (FEnabled == AEnabled) return;
    FEnabled = AEnabled;
    FBarre.Invalidate();
}

void TToolButton::SetDown(bool ADown) {
    if (FDown == ADown) return;
    FDown = ADown;
    FBarre.Invalidate();
}

void TToolButton::SetWidth(int AWidth) {
    // Zero and negative widths both mean automatic, sized from the caption at layout.
    FWidthDemandee = AWidth > 0 ? AWidth : 0;
    FBarre.DisposerBoutons();
}

TRect TToolButton::BoundsRect() const {
    return {FLeft, 0, FLeft + FWidth, FBarre.ClientHeight()};
}

// TToolBar.

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

TToolBar::~TToolBar() = default;

TToolButton* TToolBar::AjouterBouton(String ACaption) {
    // The constructor is private and TToolBar is a friend, so std::make_unique could not call it.
    // Holding pointers keeps a returned button at the same address when the vector grows.
    FBoutons.push_back(std::unique_ptr<TToolButton>(new TToolButton(*this)));
    TToolButton* bouton = FBoutons.back().get();
    bouton->SetCaption(std::move(ACaption));
    return bouton;
}

TToolButton* TToolBar::BoutonEn(int X, int Y) const {
    if (Y < 0 || Y >= ClientHeight()) return nullptr;
    // The right edge is excluded, so with two 40-pixel buttons x 39 hits the first and x 40 the
    // second.
    for (const auto& bouton : FBoutons)
        if (X >= bouton->FLeft && X < bouton->FLeft + bouton->FWidth) return bouton.get();
    return nullptr;
}

TCustomDrawState TToolBar::EtatBouton(const TToolButton* AButton) const {
    TCustomDrawState etat;
    if (!AButton->Enabled() || !Enabled()) {
        etat.Inclure(cdsDisabled);
        return etat;
    }
    if (AButton == FSurvole) etat.Inclure(cdsHot);
    // A pressed button looks selected only while the mouse is over it: dragging off releases the
    // look, dragging back restores it, and FPresse is kept meanwhile.
    if (AButton->Down() || (AButton == FPresse && AButton == FSurvole)) etat.Inclure(cdsSelected);
    return etat;
}

void TToolBar::DisposerBoutons() {
    // The one-pixel bitmap only supplies a canvas to measure text on, so layout does not need the
    // bar's own canvas.
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = Font();
    // At 144 DPI the 8-pixel margin becomes 12, which adds 24 to the caption's width.
    const int marge = MulDiv(kMargeBouton, CurrentPPI(), 96);
    int gauche = 0;
    for (auto& bouton : FBoutons) {
        bouton->FLeft = gauche;
        bouton->FWidth = bouton->FWidthDemandee > 0
                             ? bouton->FWidthDemandee
                             : mesure.Canvas().TextWidth(bouton->FCaption) + 2 * marge;
        gauche += bouton->FWidth;
    }
    Invalidate();
}

void TToolBar::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    if (AM <= 0 || AD <= 0) return;
    // Only requested widths are scaled, for example 100 by 3/2 to 150; automatic ones are measured
    // again by DisposerBoutons.
    for (auto& bouton : FBoutons)
        if (bouton->FWidthDemandee > 0)
            bouton->FWidthDemandee = MulDiv(bouton->FWidthDemandee, AM, AD);
    DisposerBoutons();
}

bool TToolBar::CustomDrawButton(TToolButton* AButton, TCustomDrawState AState, TCanvas& ACanvas,
                                TTBCustomDrawFlags& /*AFlags*/) {
    DessinerBoutonStandard(AButton, AState, ACanvas);
    return true;
}

void TToolBar::DessinerBoutonStandard(TToolButton* AButton, TCustomDrawState AState,
                                      TCanvas& ACanvas) {
    const TRect r = AButton->BoundsRect();
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = AState.Contient(cdsSelected) ? clBtnShadow : Color();
    ACanvas.FillRect(r);
    if (AState.Contient(cdsHot) || AState.Contient(cdsSelected)) {
        ACanvas.Brush.Color = clBtnShadow;
        ACanvas.FrameRect(r);
    }
    TRect texte = r;
    ACanvas.Brush.Style = bsClear;
    ACanvas.Font = Font();
    if (AState.Contient(cdsDisabled)) ACanvas.Font.SetColor(clGrayText);
    ACanvas.DrawText(AButton->Caption(), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TToolBar::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
    for (auto& bouton : FBoutons) {
        TTBCustomDrawFlags drapeaux;
        const TCustomDrawState etat = EtatBouton(bouton.get());
        if (!CustomDrawButton(bouton.get(), etat, canvas, drapeaux))
            DessinerBoutonStandard(bouton.get(), etat, canvas);
    }
    Declencher(OnPaint, this);
}

void TToolBar::Survoler(TToolButton* AButton) {
    if (FSurvole == AButton) return;
    FSurvole = AButton;
    Invalidate();
}

void TToolBar::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseDown(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    TToolButton* bouton = BoutonEn(X, Y);
    Survoler(bouton);
    // A press on a disabled button leaves FPresse null, so the release clicks nothing.
    FPresse = bouton && bouton->Enabled() ? bouton : nullptr;
    Invalidate();
}

void TToolBar::MouseMove(TShiftState AShift, int X, int Y) {
    TCustomControl::MouseMove(AShift, X, Y);
    Survoler(BoutonEn(X, Y));
}

void TToolBar::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseUp(AButton, AShift, X, Y);
    if (AButton != mbLeft || !FPresse) return;
    // FPresse is cleared before OnClick runs, so a handler that queries the bar no longer sees a
    // pressed button.
    TToolButton* presse = std::exchange(FPresse, nullptr);
    Invalidate();
    // A handler may change the bar: the button is only used before it runs.
    if (presse == BoutonEn(X, Y) && presse->Enabled() && Enabled())
        Declencher(presse->OnClick, this);
}

void TToolBar::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    switch (AMessage.Msg) {
        case CM_MOUSELEAVE:
            Survoler(nullptr);
            break;
        case CM_FONTCHANGED:
            // Automatic widths were measured with the old font.
            DisposerBoutons();
            break;
        default:
            break;
    }
}

void TToolBar::Resize() {
    TCustomControl::Resize();
    Invalidate();
}

}  // namespace vx
