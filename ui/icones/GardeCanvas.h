#pragma once
// Gives a canvas its pen, brush and font back when a drawing routine ends,
// whichever way it ends: the glyph and shape routines change them freely.

#include "ui/window/Canvas.h"

namespace vx {

class TGardeCanvas {
public:
    explicit TGardeCanvas(TCanvas& ACanvas)
        : FCanvas(ACanvas), FPen(ACanvas.Pen), FBrush(ACanvas.Brush), FFont(ACanvas.Font) {}
    ~TGardeCanvas() {
        FCanvas.Pen = FPen;
        FCanvas.Brush = FBrush;
        FCanvas.Font = FFont;
    }
    TGardeCanvas(const TGardeCanvas&) = delete;
    TGardeCanvas& operator=(const TGardeCanvas&) = delete;

    // The brush the canvas had when the routine began.
    const TBrush& BrushInitial() const { return FBrush; }

private:
    TCanvas& FCanvas;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
};

}  // namespace vx
