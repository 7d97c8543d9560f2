#include "ui/grid/colonnes/BoutonCellule.h"

#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

void TCellButton::Click() {
    if (!GetEnabled() || !Pressed()) return;
    // Where the menu goes is taken before the handler runs: it may move
    // or hide the button.
    const TRect r = GetBoundsRect();
    TBoutonTitre::Click();
    auto* menu = dynamic_cast<TVXPopupMenu*>(PopupMenu());
    if (!menu || !Host()) return;
    const TPoint p = Host()->ClientToScreen({r.Left, r.Bottom});
    menu->Popup(p.X, p.Y);
}

}  // namespace vx
