#pragma once
// Texts to and from the raw data of registry values: UTF-16LE code units,
// as the store keeps them.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx::DonneesRegistre {

// The text's code units, without a terminating NUL.
std::vector<std::uint8_t> TexteVersDonnees(StringView ATexte);
// The data read as code units (an odd last byte completed by a zero), up to
// the first NUL; whatever the value's type.
String DonneesVersTexte(const std::vector<std::uint8_t>& ADonnees);

}  // namespace vx::DonneesRegistre
