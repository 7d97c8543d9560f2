#pragma once
// Pictures read from the program's resources. The caller owns what it gets.

#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

class TBitmap;

inline constexpr const char16_t* RT_JPEG = u"JPEG";
inline constexpr const char16_t* RT_BITMAP = u"BITMAP";

// The PNG resource scaled to the screen; a resource that is missing or
// cannot be read gives a fully transparent 20 × 20 picture instead (never
// raises), its name traced to the debugger's output once and kept in the
// list below.
std::unique_ptr<TVXPngImage> ChargerPngRessource(StringView ANom);
// The names of pictures the program was asked for and does not hold (those
// ChargerPngRessource could not load, and those other loaders report with
// Noter...), each once, in the order first asked; the first report of a
// name is traced to the debugger's output. Oublier... empties the list.
void NoterImageRessourceAbsente(StringView ANom);
std::vector<String> ImagesRessourcesAbsentes();
void OublierImagesRessourcesAbsentes();
// The resource of type "JPEG" (EResNotFound when absent).
std::unique_ptr<TBitmap> ChargerJpegRessource(StringView ANom);
// The bitmap resource (EResNotFound when absent).
std::unique_ptr<TBitmap> ChargerBitmapRessource(StringView ANom);
// The small elevation shield: this system has none, the bitmap is left as
// it is and the answer is False.
bool ChargerIconeBouclierUAC(TBitmap& ABitmap);

}  // namespace vx
