#pragma once
// The account a SID names, as the rights screens show it: a domain and a
// name. The well-known groups and accounts take the names a French system
// gives them ("BUILTIN" \ "Utilisateurs" for S-1-5-32-545); a Linux user or
// group (S-1-22-1-uid, S-1-22-2-gid) is the machine's short name and its
// login or group name.

#include <optional>
#include <string>

#include "platform/securite/Sid.h"

namespace vx::plateforme {

// False when nothing is known of that SID (ADomaine and ANom untouched).
bool NomCompteDeSid(const Sid& ASid, std::string& ADomaine, std::string& ANom);
// The SID of a local user by its login name (S-1-22-1-uid); nothing when
// there is no such user.
std::optional<Sid> SidDeCompte(const std::string& ANom);

}  // namespace vx::plateforme
