#pragma once
// The distribution country of the installed copy and its flag image.

#include "foundation/core/Types.h"
#include "foundation/values/Type_PaysDistribution.vxd.h"

namespace vx::Type_PaysDistribution {

// The two-letter code of the country (FR, IT, ... US).
StringView CodePays(TypePaysDistribution APays);
// "flag" followed by the country's code: the flag image in the resources.
String NomRessourceDrapeau(TypePaysDistribution APays);
bool EstHorsFrance(TypePaysDistribution APays);

}  // namespace vx::Type_PaysDistribution
