/*
 * Fills the panel with its colour, centres its caption on one line when it has one, then hands the
 * canvas to OnPaint.
 */
#include "ui/window/controles/Panneau.h"

#include "ui/window/TexteGdi.h"

namespace vx {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    ControlStyle |= csAcceptsControls | csOpaque | csSetCaption;
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(ClientRect());
    if (!Caption().empty()) {
        TRect r = ClientRect();
        canvas.Brush.Style = bsClear;
        canvas.Font = Font();
        canvas.DrawText(Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Fired last, so a handler draws over the background and caption.
    Declencher(OnPaint, this);
}

}  // namespace vx
