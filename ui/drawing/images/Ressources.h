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
// The small elevation shield, the mark of a command that needs
// administrator rights: the program's own picture (resource "BouclierUAC",
// 16 px, and its double master), with its alpha. The one-argument form
// gives it 16 px square scaled to the screen; the other ACote px square
// (from the master above 16, smoothly resized when neither has that side).
// False, the bitmap left as it is, when the program does not hold it.
inline constexpr const char16_t* kNomBouclierUAC = u"BouclierUAC";
inline constexpr int kCoteBouclierUAC = 16;
bool ChargerIconeBouclierUAC(TBitmap& ABitmap);
bool ChargerIconeBouclierUAC(TBitmap& ABitmap, int ACote);

}  // namespace vx
