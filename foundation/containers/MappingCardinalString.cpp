/*
 * Emits the one instantiation that the header's extern template declaration suppresses elsewhere.
 */
#include "foundation/containers/MappingCardinalString.h"

namespace vx {

template class TypeMapping<std::uint32_t, String>;

}  // namespace vx
