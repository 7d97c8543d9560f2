#pragma once
// The publication settings of a data server or secondary server (declared
// in Type_ParametresPublication.vxd) and the reading of their first form,
// whose ports were texts.

#include <cstdint>

#include "foundation/core/Types.h"
#include "users/publication/Type_ParametresPublication.vxd.h"

namespace vx {

// A port of the first form as a number: the integer the text holds, 0 when
// it holds none, kept in 16 bits as the field is.
std::uint16_t PortDepuisTexteV1(StringView ATexte);

// Every field copied, each port text through PortDepuisTexteV1.
TypeParametresPublication ConvertirParametresPublication(const TypeParametresPublicationV1& AV1);

}  // namespace vx
