#pragma once
// Outlines of page zones drawn when a report's debug options are on: a
// dash-dot frame in a colour, with a caption fitted inside.

#include "ui/window/Canvas.h"

namespace vx {

namespace ImpressionDebug {
// The canvas rectangle (Left, Top, Right, Bottom) with a dash-dot pen of
// the colour; the pen is put back.
void TracerRectangleDebug(TCanvas& ACanvas, int Left, int Top, int Right, int Bottom,
                          TColor AColor);
}  // namespace ImpressionDebug

class TTraceDebug {
public:
    TTraceDebug() = delete;
    // The outline, then the caption when there is one; the pen is put back
    // even on a failure.
    static void TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor, StringView ATexte);
    // The caption in the colour at 60 points, shrunk to fit (not below 5
    // pixels), centred, cut with "."; the font is put back.
    static void TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor, StringView ATexte);
};

}  // namespace vx
