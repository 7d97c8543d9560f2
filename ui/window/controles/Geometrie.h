#pragma once
// What places a control in its parent: alignment, anchors, margins,
// padding, size constraints, and the control's style flags.

#include <cstdint>

#include "foundation/core/Rect.h"

namespace vx {

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : std::uint8_t { akLeft = 0x01, akTop = 0x02, akRight = 0x04, akBottom = 0x08 };
using TAnchors = std::uint8_t;

// Space kept around an aligned control when AlignWithMargins is set.
struct TMargins {
    int Left = 3, Top = 3, Right = 3, Bottom = 3;
    friend constexpr bool operator==(const TMargins&, const TMargins&) = default;
};
// Space kept inside a windowed control's client area for its aligned children.
struct TPadding {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend constexpr bool operator==(const TPadding&, const TPadding&) = default;
};
// 0 = no bound.
struct TSizeConstraints {
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    friend constexpr bool operator==(const TSizeConstraints&, const TSizeConstraints&) = default;
};

enum TControlStyleFlag : std::uint16_t {
    csAcceptsControls = 0x0001,
    csCaptureMouse = 0x0002,
    csClickEvents = 0x0004,
    csDoubleClicks = 0x0008,
    csOpaque = 0x0010,
    csSetCaption = 0x0020,
    csInline = 0x0040,
    csParentBackground = 0x0080
};
using TControlStyle = std::uint16_t;

// Where the alignment of alCustom children asks its parent (AlignInfo).
struct TAlignInfo {
    int ControlIndex = 0;
    TAlign Align = alNone;
};

}  // namespace vx
