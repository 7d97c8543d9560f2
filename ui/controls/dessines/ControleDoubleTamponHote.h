#pragma once
// TVXDoubleBufferedHote: a double-buffered control that hosts drawn
// controls inside its buffer (buttons, check boxes of a chart or of a
// self-drawn panel). The drawn controls live above the drawing kit, so the
// hosting is added here, over the drawing kit's double-buffered control.
//
// Each redraw of the buffer: every drawn control gets the client origin on
// screen and is hidden; DrawBuffer (the descendant) places again those it
// shows (Routeur().Placer); then, unless printing, every visible one is
// painted in its normal look. The controls paint on the buffer, and their
// hover look on the window's image, which a copy of the buffer erases.
// Mouse, cursor and hints go through THoteDrawControls.

#include "ui/controls/dessines/HoteDrawControls.h"
#include "ui/drawing/zones/ControleDoubleTampon.h"

namespace vx {

class TVXDoubleBufferedHote : public TVXDoubleBufferedCtrl {
public:
    explicit TVXDoubleBufferedHote(TComponent* AOwner);

    // The canvases to create a drawn control with: the buffer, and the
    // window's image once the window exists (SetCanvas brings them up to
    // date at each redraw).
    TCanvas* CanvasControles() { return &DrawingCanvas(); }
    TCanvas* CanvasControlesAlterne();
    // Takes the control (created with this control as host); returns it.
    TDrawControl* AjouterDrawControl(Possede<TDrawControl> AControle);
    THoteDrawControls& Routeur() { return FRouteur; }
    TDrawControl* DrawControlAt(int X, int Y, bool AAllowDisabled) const {
        return FRouteur.ControleA(X, Y, AAllowDisabled);
    }
    TDrawControl* HotDrawControl() const { return FRouteur.Survole(); }

    void Dispatch(TMessage& AMessage) override;

protected:
    // Two images: the hover looks are drawn on the window's own, and a copy
    // of the buffer over them erases them.
    TBitmap& SurfaceFenetre() override { return TWinControl::SurfaceFenetre(); }
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

private:
    TPoint OrigineEcran();

    THoteDrawControls FRouteur{this};
};

}  // namespace vx
