#pragma once
// The ciphers of the enciphered values the test server's users-database
// doubles make themselves (phone numbers): AES with fixed keys, one for
// normal and one for sensitive data, the same in every process, so that a
// test deciphers what the server enciphered.

#include "transport/chiffrement/Type_SensibiliteDonnees.h"

namespace vx::essai {

PFournisseurChiffreurs FournisseurChiffreursBaseUtilisateursEssai();

}  // namespace vx::essai
