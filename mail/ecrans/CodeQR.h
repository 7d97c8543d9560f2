#pragma once
// The QR code of a text (libqrencode): one pixel per module, black on
// white, with a quiet zone of two modules around it.

#include <QImage>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr int kZoneCalmeQR = 2;

// A null image when the text cannot be encoded (too long).
QImage ImageCodeQR(StringView ATexte);

}  // namespace vx
