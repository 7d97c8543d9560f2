#pragma once
// Who the running process is: its identifier, its user and its login
// session.

#include <cstdint>

namespace vx::plateforme {

std::int32_t IdentifiantProcessus();
// The effective user, whose rights the process has.
std::uint32_t IdentifiantUtilisateur();

// The login session of the process (the kernel's audit session, shared by
// every process of one login); 0 when the process belongs to none.
std::uint32_t IdentifiantSessionConnexion();

}  // namespace vx::plateforme
