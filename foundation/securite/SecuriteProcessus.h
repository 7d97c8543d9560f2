#pragma once
// Who runs the process: administrator or not, the user's name, the login
// session.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

// Name formats of NomUtilisateurCourant.
inline constexpr std::uint32_t NameSamCompatible = 2;  // "MACHINE\user"
inline constexpr std::uint32_t NameDisplay = 3;        // the account's full name

// True when the process has administrator rights: its effective user is
// root, or belongs to the administrators' group when one is configured
// (DefinirGroupeAdministrateurs). A failed look-up raises
// "Erreur interne (CheckTokenMembership, 0x...) : ...".
bool EstMembreAdministrateurs();
// The administrators' group, a setting: empty (root alone) by default.
void DefinirGroupeAdministrateurs(StringView AGroupe);
String GroupeAdministrateurs();

// The user's name in AFormat; a format the system cannot give falls back
// to the login name; empty when the account cannot be found. Never raises.
String NomUtilisateurCourant(std::uint32_t AFormat);

// The login session of the process; 0 outside any (a service).
std::uint32_t IdentifiantSessionProcessus();

}  // namespace vx
