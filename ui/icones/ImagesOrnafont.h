#pragma once
// Icon-font glyphs turned into pictures: a PNG image of a descriptor, and
// the HTML img element that carries it inline (for texts and messages that
// embed a glyph as a picture rather than as a character).

#include <memory>

#include "foundation/core/Types.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/InfoChar.h"

namespace vx {

// A new image showing the glyph centred in ACouleurPolice (the descriptor's
// own colour first), on white or, with ATransparent, on nothing; nullptr
// when the descriptor names nothing. The image is as large as the glyph
// fitted into ATaille (as wide as ATaille when it does not fit).
std::unique_ptr<TVXPngImage> ImageInfoChar(TSize ATaille, const TypeInfoChar& AInfo,
                                           bool ATransparent, TColor ACouleurPolice);

// The img element of that image fitted into ACote × ACote, transparent, its
// PNG bytes inline in Base64 ('<img  src="data:image/png;base64,..."/>');
// empty when the descriptor names nothing.
String BaliseImageInfoChar(int ACote, const TypeInfoChar& AInfo, TColor ACouleurPolice);

}  // namespace vx
