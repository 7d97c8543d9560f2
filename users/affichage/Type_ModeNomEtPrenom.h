#pragma once
// The name shown for a person, built from a family name, first names, a
// usage first name and a civility by one of 27 naming modes (0 to 26; any
// other mode gives the empty text). The result is trimmed of spaces and
// control characters at both ends.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

using TypeModeNomEtPrenom = std::uint8_t;
inline constexpr TypeModeNomEtPrenom kNombreModesNomEtPrenom = 27;

String ConstruireNomEtPrenom(StringView ANom, const std::vector<String>& APrenoms,
                             StringView APrenomUsage, StringView ACivilite,
                             TypeModeNomEtPrenom AMode);

// The first character (a whole surrogate pair) in upper case in the user's
// locale, followed by "."; empty for an empty text.
String InitialePrenom(StringView ATexte);

}  // namespace vx
