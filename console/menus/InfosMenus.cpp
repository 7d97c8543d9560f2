/*
 * Turns parallel arrays into the declared menu records, pairing captions and actions with their
 * settings by rank; the captions and the actions alone decide how many entries come out.
 */
#include "console/menus/InfosMenus.h"

namespace vx::UtilitairesAffichageAdminServeur {

namespace {

// The rank is checked first, so a short array is accepted: with three captions and ABreaks =
// {true}, ranks 1 and 2 get T{}, here false.
template <class T>
T DeRang(const std::vector<T>& AValeurs, std::size_t ARang) {
    return ARang < AValeurs.size() ? AValeurs[ARang] : T{};
}

}  // namespace

TypeInfosMenus CreerInfosMenus(const std::vector<String>& ACaptions,
                               const std::vector<bool>& ABreaks,
                               const std::vector<int>& AGroupIndex,
                               const std::vector<RefPtr<TAction>>& AActions,
                               const std::vector<TypeOptionsFabricationMenus>& AOptions) {
    TypeInfosMenus infos;
    for (std::size_t i = 0; i < ACaptions.size(); ++i)
        infos.MenusPeres.push_back({ACaptions[i], DeRang(ABreaks, i), DeRang(AGroupIndex, i)});
    for (std::size_t i = 0; i < AActions.size(); ++i)
        infos.Actions.push_back({AActions[i], DeRang(AOptions, i)});
    return infos;
}

}  // namespace vx::UtilitairesAffichageAdminServeur
