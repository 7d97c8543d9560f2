#pragma once
// The look of a button-like area in one of its six states: the canvas's
// font, brush and pen colours are set for the state and the area is
// painted; the caller then draws its text or picture with those colours.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "ui/window/Canvas.h"

namespace vx {

// Also the index of the six state images of a picture.
enum EnumFBITypeImage : std::uint8_t {
    FBITI_Normal,
    FBITI_Disabled,
    FBITI_Click,
    FBITI_Down,
    FBITI_MouseOn,
    FBITI_DownMouseOn
};

// clNone: the state's default (the line colour for the text, white for the
// pressed text, a neutral grey for the background).
void PreparerCanvasEtat(TCanvas& ACanvas, const TRect& ARect, EnumFBITypeImage AEtat, bool AEncadre,
                        TColor ACouleurFond, TColor ACouleurTexte, TColor ACouleurTexteEnfonce);

}  // namespace vx
