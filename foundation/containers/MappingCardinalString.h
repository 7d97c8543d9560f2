#pragma once
// MappingCardinalString: the mapping of unsigned 32-bit numbers to texts,
// with its iterators (MappingCardinalString::TIterateurMappingClef and
// ::TITerateurMappingValeur). Absent numbers read as the empty text.

#include <cstdint>

#include "foundation/containers/TypeMapping.h"
#include "foundation/core/Types.h"

namespace vx {

using MappingCardinalString = TypeMapping<std::uint32_t, String>;

extern template class TypeMapping<std::uint32_t, String>;

}  // namespace vx
