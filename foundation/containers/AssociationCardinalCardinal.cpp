/*
 * Compiles the number-to-number association once, matching the header's extern declaration, and
 * fixes unique keys and unowned values.
 */
#include "foundation/containers/AssociationCardinalCardinal.h"

namespace vx {

template class TAssociationTriee<std::uint32_t, std::uint32_t>;

TAssociationCardinalCardinal::TAssociationCardinalCardinal(std::uint32_t AValeurNulle,
                                                           bool AAvecLookupInverse)
    : TAssociationCardinalCardinal_BASE(AValeurNulle, true, false, AAvecLookupInverse) {}

}  // namespace vx
