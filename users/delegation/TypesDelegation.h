#pragma once
// The shared types of the delegation of authentication: protocols, login
// modes and web spaces. Protocols and modes are declared with the users'
// sessions (Type_SecretAuthentification.vxd); a web space is known here by
// its ordinal on the server.

#include <cstdint>

#include "users/delegation/TypesDelegation.vxd.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx {

// Ordinal of a web space of the server.
using TypeOrdinalEspace = std::uint8_t;
// The web spaces a configuration serves: bit n for ordinal n (32 bytes).
// The same set as the spaces of a protocol's assignment, so one type
// description serves both.
using TypeOrdinauxEspaces = TypeEspacesProtocole;

}  // namespace vx
