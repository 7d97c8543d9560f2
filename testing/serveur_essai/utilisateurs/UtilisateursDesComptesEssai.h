#pragma once
// The accounts' users put into the users database the server serves
// (option --utilisateurs-des-comptes 1): a client's downloaded copy then
// knows the user its session logged in as, under the account's ident,
// with his names and functions. Neither the password nor its digest goes
// into the served base: the authentication keeps to the accounts.

#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.h"

namespace vx::essai {

// What ABase starts with, not a change sent to its clients. Raises the
// table's refusal when the base already holds one of the logins or idents
// (a base read from a file).
void ServirUtilisateursDesComptesEssai(const TComptesEssai& AComptes,
                                       TServeurBaseUtilisateursEssai& ABase);

}  // namespace vx::essai
