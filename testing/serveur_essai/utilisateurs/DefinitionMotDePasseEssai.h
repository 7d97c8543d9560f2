#pragma once
// The definition of a user's password as the test server's double takes it
// (IServiceUtilisateur.AffecterDefinitionMotDePasse): the password part of
// an authentication secret (status, digest, salt, date of change, initial
// password), the login left out, in the form the record takes in a call's
// arguments:
//
//   definition := TypeSecretAuthentification written by its parameter
//                 serialiser on the binary formatter, with an empty login,
//                 and nothing after it
//
// The values are enciphered with the own cipher, the same in every
// process, so a definition made by a client is read by the server as is.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx::essai {

VX_RESOURCESTRING(DefinitionMotDePasseEssai_RS_Illisible,
                  u"Définition de mot de passe illisible (%d octets en trop)");

// The definition of ASecret's password.
Octets DefinitionMotDePasseEssai(const TypeSecretAuthentification& ASecret);

// Replaces the password part of ASecret by the definition's, its login
// kept. A definition that does not read raises the formatter's exception,
// one with bytes left over raises Exception "Définition de mot de passe
// illisible (%d octets en trop)"; ASecret is then untouched.
void AppliquerDefinitionMotDePasseEssai(const Octets& ADefinition,
                                        TypeSecretAuthentification& ASecret);

}  // namespace vx::essai
