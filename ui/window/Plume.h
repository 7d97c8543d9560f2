#pragma once
// TPen and TBrush: the pen that outlines shapes and draws lines, and the
// brush that fills them, as the system sets them on a canvas.

#include <cstdint>
#include <vector>

#include "ui/window/Couleurs.h"

namespace vx {

// psInsideFrame draws the outline inside the shape's rectangle;
// psUserStyle follows TPen::Motif (lengths on, off, on... in pixels);
// psAlternate lights every other pixel.
enum TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    std::vector<std::uint32_t> Motif;  // psUserStyle only
};

// Hatches draw lines in the brush's colour and leave the background as it is.
enum TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

}  // namespace vx
