#include "console/menus/BouclierElevation.h"

#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/window/Bitmap.h"

namespace vx {

QImage ImageBouclierElevation() {
    TBitmap systeme;
    if (ChargerIconeBouclierUAC(systeme)) return systeme.Image();
    const std::unique_ptr<TBitmap> glyphe = TVXPopupMenu::BitmapItem(
        TypeInfoChar::CreateBasic(C_icon_bouclier_elevation, clNavy, efsNormal, rNormal));
    return glyphe->Image();
}

}  // namespace vx
