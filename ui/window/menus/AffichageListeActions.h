#pragma once
// TUtilAffichageListeActions: appends every action of a list to a menu,
// grouped into sub-menus by the actions' Category.
//
// A category is "Groupe/Niveau1/Niveau2...": the part before the first "/"
// only names the group; each following part is one sub-menu level, a title
// optionally followed by an image number, "Outils<12>". A category without
// "/" puts the action directly under the menu. Sub-menus of one title
// (access-key marker and case ignored) are shared; a sub-menu none of
// whose entries is visible is hidden.

#include "ui/window/ListeImages.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Menus.h"

namespace vx {

// The action of a category sub-menu: visible exactly when one of the
// sub-menu's entries (separator lines aside) is visible once updated.
class THackedAction : public TAction {
public:
    THackedAction(String ACaption, TMenuItem* ASousMenu);
    bool Update() override;

private:
    TMenuItem* FSousMenu;  // the item holding this action
};

class TUtilAffichageListeActions {
public:
    TUtilAffichageListeActions() = delete;

    struct TypeInfoCategorie {
        String FTitre;
        std::int32_t FIndiceImage = -1;
    };
    // The levels of a category (empty: directly under the menu).
    static std::vector<TypeInfoCategorie> Niveaux(const String& ACategorie);

    // Gives the list to the item as SubMenuImages when it has none.
    static void AjouterListeImage(TImageList* AListeImages, TMenuItem* AMenuPere);
    // Appends the list's actions; the number of items added directly under
    // AMenuPere (the separator and the top-level sub-menus included).
    static std::int32_t ConstruireMenu(TActionList* AListeActions, TMenuItem* AMenuPere,
                                       bool AAvecSeparateur);
};

}  // namespace vx
