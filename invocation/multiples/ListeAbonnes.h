#pragma once
// A list of subscribers in delivery order, each once: what every
// multicast invoker keeps, whatever its subscribers' interface.

#include <algorithm>
#include <vector>

#include "foundation/core/Interface.h"

namespace vx {

// False (list unchanged) for nil or a subscriber already there.
template <class I>
bool AjouterAbonne(std::vector<RefPtr<I>>& AAbonnes, RefPtr<I> AAbonne, bool AEnTete) {
    if (!AAbonne || std::find(AAbonnes.begin(), AAbonnes.end(), AAbonne) != AAbonnes.end())
        return false;
    AAbonnes.insert(AEnTete ? AAbonnes.begin() : AAbonnes.end(), std::move(AAbonne));
    return true;
}

// False for nil or a subscriber not in the list.
template <class I>
bool RetirerAbonne(std::vector<RefPtr<I>>& AAbonnes, const RefPtr<I>& AAbonne) {
    auto it = std::find(AAbonnes.begin(), AAbonnes.end(), AAbonne);
    if (!AAbonne || it == AAbonnes.end()) return false;
    AAbonnes.erase(it);
    return true;
}

}  // namespace vx
