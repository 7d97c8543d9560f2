#pragma once
// An optional caption text drawn aligned inside a container.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"

namespace vx {

// How the caption's font is set: the skin font, Arial 8 bold in the window
// text colour, or the canvas font left as it is.
enum TypePCaptionFormat : std::uint8_t { pcfDefault, pcfMainInformation, pcfCustomized };

namespace VXShowCaption {

void PreparerPoliceCaption(TCanvas& ACanvas, TypePCaptionFormat AFormat);
// Fills ARect with AColor and draws ATexte aligned inside it (2 pixels at
// 96 DPI kept on the left and the right); ARectTexte is where the text
// went, empty (and nothing drawn) for an empty text.
void DessinerShowCaption(TCanvas& ACanvas, TColor AColor, const TRect& ARect, StringView ATexte,
                         TAlignment AHAlign, TVerticalAlignment AVAlign, TypePCaptionFormat AFormat,
                         TRect& ARectTexte);

}  // namespace VXShowCaption

}  // namespace vx
