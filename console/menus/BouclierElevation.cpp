/*
 * Yields the shield as an image, trying the stored icon first and rendering the font glyph only
 * when that load reports failure.
 */
#include "console/menus/BouclierElevation.h"

#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/window/Bitmap.h"

namespace vx {

QImage ImageBouclierElevation() {
    return ImageBouclierElevation(VXDPI::HauteurCocheMenu());
}

QImage ImageBouclierElevation(int ACote) {
    TBitmap propre;
    if (ChargerIconeBouclierUAC(propre, ACote)) return propre.Image();
    // The pointer owns the rendered bitmap until the image has been taken from it.
    const std::unique_ptr<TBitmap> glyphe = TVXPopupMenu::BitmapItem(
        TypeInfoChar::CreateBasic(C_icon_bouclier_elevation, clNavy, efsNormal, rNormal));
    return glyphe->Image();
}

}  // namespace vx
