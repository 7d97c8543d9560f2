/*
 * Paints a progress bar from a range and a position that Borner keeps ordered and clamped. Setters
 * change a field and invalidate; Paint then draws trough and frame before PaintBar fills the part
 * computed by RectangleRempli.
 */
#include "ui/window/controles/BarreProgression.h"

#include <algorithm>

namespace vx {

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) {
    ControlStyle |= csOpaque;
    SetBounds(0, 0, 150, 17);
}

void TProgressBar::Borner() {
    // Raised before the clamp, which needs ordered bounds: Min 20 with Max 10 gives the empty
    // range 20 to 20.
    FMax = std::max(FMax, FMin);
    FPosition = std::clamp(FPosition, FMin, FMax);
    Invalidate();
}

void TProgressBar::SetMin(int AMin) {
    FMin = AMin;
    Borner();
}

void TProgressBar::SetMax(int AMax) {
    FMax = AMax;
    Borner();
}

void TProgressBar::SetPosition(int APosition) {
    if (APosition == FPosition) return;
    FPosition = APosition;
    Borner();
}

void TProgressBar::SetBarColor(TColor AColor) {
    if (AColor == FBarColor) return;
    FBarColor = AColor;
    Invalidate();
}

// A one-pixel border is left for the frame. A client 150 wide leaves 148, so position 25 of 0 to
// 100 fills 148 * 25 / 100 = 37 pixels. The long long arithmetic keeps wide ranges from
// overflowing int.
TRect TProgressBar::RectangleRempli() const {
    const TRect r = ClientRect();
    const int bord = 1;
    TRect interieur{r.Left + bord, r.Top + bord, r.Right - bord, r.Bottom - bord};
    const long long etendue = static_cast<long long>(FMax) - FMin;
    if (etendue <= 0 || interieur.Largeur() <= 0)
        return {interieur.Left, interieur.Top, interieur.Left, interieur.Bottom};
    const long long fait = static_cast<long long>(FPosition) - FMin;
    interieur.Right = interieur.Left + static_cast<int>(fait * interieur.Largeur() / etendue);
    return interieur;
}

void TProgressBar::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect r = ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(r);
    canvas.Brush.Color = clBtnShadow;
    canvas.FrameRect(r);
    PaintBar(canvas);
    Declencher(OnPaint, this);
}

void TProgressBar::PaintBar(TCanvas& ACanvas) {
    const TRect rempli = RectangleRempli();
    if (rempli.Largeur() <= 0) return;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = FBarColor == clDefault ? clHighlight : FBarColor;
    ACanvas.FillRect(rempli);
}

}  // namespace vx
