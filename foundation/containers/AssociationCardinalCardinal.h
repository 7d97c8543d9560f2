#pragma once
// TAssociationCardinalCardinal: a sorted association of unsigned 32-bit
// numbers to unsigned 32-bit numbers, with unique keys and a null value
// chosen at creation (setting a key to it removes the key).

#include <cstdint>

#include "foundation/containers/AssociationTriee.h"

namespace vx {

extern template class TAssociationTriee<std::uint32_t, std::uint32_t>;

using TAssociationCardinalCardinal_BASE = TAssociationTriee<std::uint32_t, std::uint32_t>;

class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
public:
    // Unique keys, values not owned; AAvecLookupInverse keeps the value index.
    TAssociationCardinalCardinal(std::uint32_t AValeurNulle, bool AAvecLookupInverse);
};

}  // namespace vx
