#pragma once
// An IP address as the web server's settings keep it: IPv4 dotted, IPv6
// in its shortest form (lower case, the longest run of zero groups as
// "::"), so that two spellings of one address are one entry of a list.

#include <optional>

#include "foundation/core/Types.h"

namespace vx::essai {

// Nothing when ATexte is neither an IPv4 nor an IPv6 address (no name, no
// range, no zone, no blank around it).
std::optional<String> AdresseIpCanonique(const String& ATexte);

}  // namespace vx::essai
