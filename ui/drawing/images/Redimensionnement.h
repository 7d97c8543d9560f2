#pragma once
// Resizing pictures (the PNG images above all) to a pixel size, smoothly,
// and the readable text of an imaging error code. No code path of this
// build produces imaging codes; the table names them for messages that
// come from elsewhere.

#include <QImage>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

class TGraphic;
class TPngImage;

VX_RESOURCESTRING(VXWicImage_RS_ErreurWinCodec_S,
                  u"Erreur lors de l'utilisation de windowscodecs.dll (ERR %s)");

// Resizes the picture in place; nothing when either side asked is below 2
// or the picture already has that size.
void RedimensionnerGraphic(TGraphic& AGraphic, int AWidth, int AHeight);
// The picture's pixels, whatever its class (ARGB).
QImage ImageDeGraphic(const TGraphic& AGraphic);
// The picture takes the pixels (a PNG image keeps an alpha channel only
// when the pixels have one).
void ChargerImageDans(TGraphic& AGraphic, const QImage& AImage);
// "Erreur lors de l'utilisation de windowscodecs.dll (ERR <name>)".
String WicErreurVersTexte(std::int32_t ACode);

}  // namespace vx
