#pragma once
// Pictures read from the program's resources. The caller owns what it gets.

#include <memory>

#include "foundation/core/Types.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

class TBitmap;

inline constexpr const char16_t* RT_JPEG = u"JPEG";
inline constexpr const char16_t* RT_BITMAP = u"BITMAP";

// The PNG resource scaled to the screen; a resource that is missing or
// cannot be read gives a 20 × 20 red square instead (never raises).
std::unique_ptr<TVXPngImage> ChargerPngRessource(StringView ANom);
// The resource of type "JPEG" (EResNotFound when absent).
std::unique_ptr<TBitmap> ChargerJpegRessource(StringView ANom);
// The bitmap resource (EResNotFound when absent).
std::unique_ptr<TBitmap> ChargerBitmapRessource(StringView ANom);
// The small elevation shield: this system has none, the bitmap is left as
// it is and the answer is False.
bool ChargerIconeBouclierUAC(TBitmap& ABitmap);

}  // namespace vx
