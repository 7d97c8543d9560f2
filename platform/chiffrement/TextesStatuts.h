#pragma once
// French texts of the statuses that the cryptography layers answer
// (BCrypt.h, WinCrypt.h), as the system writes them, ending with a full
// stop. Other codes are those of platform/erreurs.

#include <cstdint>
#include <string>

namespace vx::plateforme {

// The text of a status of the cryptography layers; empty for any other code.
std::u16string TexteStatutChiffrement(std::uint32_t ACode);

}  // namespace vx::plateforme
