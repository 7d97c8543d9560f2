#include "ui/grid/colonnes/BoutonCellule.h"

#include "ui/controls/menus/VXPopupMenu.h"

namespace vx {

void TCellButton::OuvrirMenu(int X, int Y) {
    if (FMenu) FMenu->Popup(X, Y);
}

}  // namespace vx
