#pragma once
// The menus a banner frame declares for the main window: each entry is a
// path of parent menus (the first a top-level menu, each next one a
// sub-menu of the previous) and the actions that go under the last one.
// The main window inserts them with TMenusDeclares (MenusDeclares.h).
//
//   AMenus.push_back(UtilitairesAffichageAdminServeur::CreerInfosMenus(
//       {u"Fichier", u"Utilitaires"}, {false, true}, {0, 0},
//       {ActionModifierMotDePasse}, {{OFM_Elevation}}));

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/types/Ensemble.h"
#include "ui/window/actions/Actions.h"

namespace vx {

enum TypeOptionFabricationMenus : std::uint8_t {
    OFM_Break,      // a separator goes before the item
    OFM_Elevation,  // the command needs administrator rights: it shows the shield
};
using TypeOptionsFabricationMenus = TEnsemble<TypeOptionFabricationMenus, OFM_Break, OFM_Elevation>;

struct TypeInfosMenuPere {
    String Caption;
    bool Break = false;  // a separator goes before the menu
    int GroupIndex = 0;
};

struct TypeAction {
    RefPtr<TAction> Action;  // owned by the banner frame
    TypeOptionsFabricationMenus Options;
};

struct TypeInfosMenus {
    std::vector<TypeInfosMenuPere> MenusPeres;
    std::vector<TypeAction> Actions;
};

namespace UtilitairesAffichageAdminServeur {

// One parent menu per caption, with the break and group of the same rank
// (False and 0 beyond the arrays' ends); one action per action, with the
// options of the same rank (none beyond).
TypeInfosMenus CreerInfosMenus(const std::vector<String>& ACaptions,
                               const std::vector<bool>& ABreaks,
                               const std::vector<int>& AGroupIndex,
                               const std::vector<RefPtr<TAction>>& AActions,
                               const std::vector<TypeOptionsFabricationMenus>& AOptions);

}  // namespace UtilitairesAffichageAdminServeur

}  // namespace vx
