#pragma once
// Texts to and from the raw data of registry values (UTF-16LE code units,
// as the store keeps them), and the messages of failed registry accesses.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/text/Format.h"

namespace vx::DonneesRegistre {

// The text's code units, without a terminating NUL.
std::vector<std::uint8_t> TexteVersDonnees(StringView ATexte);
// The data read as code units (an odd last byte completed by a zero), up to
// the first NUL; whatever the value's type.
String DonneesVersTexte(const std::vector<std::uint8_t>& ADonnees);

// The resource's text formatted with the arguments; a translation that does
// not take them gives its text alone (registry access never raises).
String MessageErreur(const ChaineRessource& ARes, ArgsFormat AArgs);

}  // namespace vx::DonneesRegistre
