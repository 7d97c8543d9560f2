/*
 * Turns the clipboard's bitmap into a picture of the caller's chosen kind. The factory runs only
 * once an image has been read, and must return a picture, not null.
 */
#include "ui/drawing/images/PressePapiersImages.h"

#include "ui/drawing/images/Redimensionnement.h"
#include "ui/window/Bitmap.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

std::unique_ptr<TGraphic> TVXClipboard::CreateGraphicFromClipboard(
    const TFabriqueGraphic& AFabrique) {
    if (!Clipboard().HasFormat(CF_BITMAP)) return nullptr;
    TBitmap image;
    if (!Clipboard().LireImage(image)) return nullptr;
    std::unique_ptr<TGraphic> graphic = AFabrique();
    ChargerImageDans(*graphic, image.Image());
    return graphic;
}

}  // namespace vx
