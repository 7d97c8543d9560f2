// The list panel's pop-up menu and the context-menu model over it.

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXPopupMenu* TVXCustomSkinListe::GetPopupMenu() { return nullptr; }
void TVXCustomSkinListe::SetPopupMenuListe(TVXPopupMenu*) {}
TMenuContextuel* TVXCustomSkinListe::GetMenuContextuel() { return nullptr; }

}  // namespace vx
