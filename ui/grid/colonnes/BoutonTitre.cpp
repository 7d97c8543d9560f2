#include "ui/grid/colonnes/BoutonTitre.h"

#include "ui/controls/menus/VXPopupMenu.h"

namespace vx {

TBoutonTitre::TBoutonTitre(TWinControl* AHost, TCanvas* ACanvas, TCanvas* AAltCanvas,
                           const TypeInfoChar& AGlyphe)
    : TDrawButton(AHost, ACanvas, AAltCanvas, false, crHandPoint) {
    FGlyphe = AGlyphe;
}

TPopupMenu* TBoutonTitre::PopupMenu() const {
    return FMenu;
}

void TBoutonTitre::SetPopupMenu(TPopupMenu* AMenu) {
    FMenu = dynamic_cast<TVXPopupMenu*>(AMenu);
}

}  // namespace vx
