#pragma once
// What owner-draw handlers of combo boxes and list items call to paint an
// item: fill its rectangle, then write its text with DrawText flags on a
// transparent background, optionally centred vertically as a block even
// when it spans several lines. The canvas's background mode is given back.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"

namespace vx {

// Fills ARect with the current brush, then DessinerTexteDecale.
void RemplirEtDessinerTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                            std::uint32_t AFlags, int ADx, int ADy);
// The rectangle's left and top moved by ADx and ADy, its right by -ADx.
void DessinerTexteDecale(TCanvas& ACanvas, const TRect& ARect, int ADx, int ADy, StringView ATexte,
                         std::uint32_t AFlags);
// A centred text too wide for its rectangle is drawn from the left, 3
// pixels in from each side; without DT_WORDBREAK the text is one line.
void DessinerTexteTransparent(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                              std::uint32_t AFlags);
// ARect becomes the band the text occupies centred in it; when the text is
// taller, whole lines from AMarge below the top.
void RectTexteCentreVerticalement(TCanvas& ACanvas, TRect& ARect, StringView ATexte,
                                  std::uint32_t AFlags, int AMarge);

}  // namespace vx
