// The list panel's pop-up menu and the context-menu model over it, and the
// panel's own drag target (VXCustomSkinListeGlisser.cpp answers for it).

#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXCustomSkinListeCibleGlisser.h"

namespace vx {

struct TVXCustomSkinListe::TPiecesSouris {
    explicit TPiecesSouris(TVXCustomSkinListe& AListe) : Cible(AListe) {}
    RefPtr<TVXPopupMenu> PopupMenu;
    Possede<TMenuContextuel> MenuContextuel;
    TCibleGlisserListe Cible;
};

void TVXCustomSkinListe::TLibererPiecesSouris::operator()(TPiecesSouris* APieces) const {
    delete APieces;
}

TVXCustomSkinListe::TPiecesSouris& TVXCustomSkinListe::PiecesSouris() {
    if (!FPiecesSouris) FPiecesSouris.reset(new TPiecesSouris(*this));
    return *FPiecesSouris;
}

void TVXCustomSkinListe::InscrireCibleGlisser() {
    if (Widget()) Glisser().InscrireCible(Widget(), &PiecesSouris().Cible);
}

TVXPopupMenu* TVXCustomSkinListe::GetPopupMenu() {
    TPiecesSouris& pieces = PiecesSouris();
    if (!pieces.PopupMenu) {
        pieces.PopupMenu = RefPtr<TVXPopupMenu>(Creer<TVXPopupMenu>());
        SetMenuSurgissant(pieces.PopupMenu);
    }
    return pieces.PopupMenu.get();
}

void TVXCustomSkinListe::SetPopupMenuListe(TVXPopupMenu* AMenu) {
    TPiecesSouris& pieces = PiecesSouris();
    if (pieces.PopupMenu.get() == AMenu) return;
    // A model built over the former menu would go on filling it: the next
    // GetMenuContextuel builds one over the new menu.
    pieces.MenuContextuel.reset();
    pieces.PopupMenu = RefPtr<TVXPopupMenu>(AMenu);
}

TMenuContextuel* TVXCustomSkinListe::GetMenuContextuel() {
    TPiecesSouris& pieces = PiecesSouris();
    if (!pieces.MenuContextuel)
        pieces.MenuContextuel = CreerPossede<TMenuContextuel>(GetPopupMenu());
    return pieces.MenuContextuel.get();
}

}  // namespace vx
