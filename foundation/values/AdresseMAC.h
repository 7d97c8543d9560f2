#pragma once
// The text form of a network card's hardware address.

#include <array>

#include "foundation/core/Types.h"

namespace vx::AdresseMAC {

// Six bytes as upper-case hexadecimal pairs separated by colons:
// 00:1A:2B:3C:4D:5E.
String EnChaine(const std::array<Octet, 6>& AOctets);

}  // namespace vx::AdresseMAC
