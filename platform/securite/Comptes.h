#pragma once
// The account the process runs under, and who counts as an administrator.
//
// An administrator is a process whose effective user is root, or whose user
// belongs to the administrators' group when one is configured. The group is
// a setting, empty by default: being allowed to become root (sudo) is not
// being root, as a filtered token of an administrator is not elevated.

#include <cstdint>
#include <string>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

// The login name of the effective user; false (and the last error) when the
// account cannot be found.
bool NomCompteCourant(std::string& ANom);
// The full name of the effective user's account (the first field of its
// comment); false when the account has none.
bool NomCompletCompteCourant(std::string& ANom);
// The machine's name, up to its first dot.
bool NomMachineCourte(std::string& ANom);

// The administrators' group (a group name); empty: root alone.
void DefinirGroupeAdministrateurs(const std::string& AGroupe);
std::string GroupeAdministrateurs();

// Whether the process has administrator rights: ERROR_SUCCESS and the
// answer, or the error of the call that failed.
CodeErreur EstAdministrateur(bool& AReponse);

}  // namespace vx::plateforme
