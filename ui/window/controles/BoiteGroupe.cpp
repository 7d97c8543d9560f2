#include "ui/window/controles/BoiteGroupe.h"

#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// Where the caption's text starts, from the box's left edge.
constexpr int kRetraitCaption = 8;

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    ControlStyle |= csAcceptsControls | csSetCaption | csOpaque;
    SetBounds(0, 0, 185, 105);
}

int TCustomGroupBox::HauteurLigne() const {
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = const_cast<TCustomGroupBox*>(this)->Font();
    return mesure.Canvas().TextHeight(u"0");
}

int TCustomGroupBox::LargeurTexte(StringView ATexte) const {
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = const_cast<TCustomGroupBox*>(this)->Font();
    return mesure.Canvas().TextWidth(ATexte);
}

void TCustomGroupBox::AdjustClientRect(TRect& ARect) {
    TCustomControl::AdjustClientRect(ARect);
    ARect.Top += HauteurLigne();
    ARect = {ARect.Left + 2, ARect.Top + 2, ARect.Right - 2, ARect.Bottom - 2};
}

void TCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Font = Font();
    const int ligne = canvas.TextHeight(u"0");
    const TRect client = ClientRect();
    // The frame line runs through the middle of the caption's line.
    const TRect cadre{client.Left, client.Top + ligne / 2, client.Right, client.Bottom};
    // An etched line: the shadow, then the highlight one pixel in.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBtnHighlight;
    canvas.FrameRect({cadre.Left + 1, cadre.Top + 1, cadre.Right, cadre.Bottom});
    canvas.Brush.Color = clBtnShadow;
    canvas.FrameRect({cadre.Left, cadre.Top, cadre.Right - 1, cadre.Bottom - 1});
    if (Caption().empty()) return;
    const int largeur = canvas.TextWidth(Caption());
    const TRect texte{kRetraitCaption, 0, kRetraitCaption + largeur, ligne};
    canvas.Brush.Color = Color();
    canvas.FillRect(texte);
    canvas.Brush.Style = bsClear;
    canvas.Font.SetColor(Enabled() ? Font().Color() : clGrayText);
    canvas.TextOut(texte.Left, texte.Top, Caption());
}

void TCustomGroupBox::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    // The caption's line belongs to the usable area's computation.
    if (AMessage.Msg == CM_TEXTCHANGED || AMessage.Msg == CM_FONTCHANGED) {
        Realign();
        Invalidate();
    }
}

}  // namespace vx
