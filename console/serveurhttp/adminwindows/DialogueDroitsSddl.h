#pragma once
// The permissions dialog of the reservations' rights: one row per entry of
// the descriptor's list (the account and whether it is granted or
// refused), one check box per right the caller offers. "&Valider" hands
// the changed descriptor back (SetSecurity), "&Annuler" changes nothing.
// Registered as the process's security editor (DefinirEditeurSecurite).

#include <vector>

#include "foundation/securite/EditeurSddl.h"
#include "platform/securite/DescripteurSecurite.h"

namespace vx {

// The entries with the offered rights set as ticked (ACoches[entry][right])
// and the other bits of each mask kept; an entry left with no right at all
// leaves the list.
plateforme::DescripteurSecurite AppliquerCochesDroits(
    const plateforme::DescripteurSecurite& ADescripteur, const TSiAccess* ADroits,
    std::uint32_t ANombre, const std::vector<std::vector<bool>>& ACoches);

class TEditeurSecuriteFenetre : public Implements<TObjetInterfacable, IEditeurSecurite> {
public:
    std::uint32_t Editer(void* AFenetreParent, ISecurityInformation& AInformations) override;
};

void InscrireEditeurSecuriteFenetre();

}  // namespace vx
