#pragma once
// Fixed ciphers for a test that needs enciphered bytes the doubles keep as
// they come (an address sent enciphered): AES with fixed keys, one for
// normal and one for sensitive data, the same in every process. The
// doubles encipher what they get in clear (phone numbers) under the base's
// own secret instead, as the consoles' copies decipher it.

#include "transport/chiffrement/Type_SensibiliteDonnees.h"

namespace vx::essai {

PFournisseurChiffreurs FournisseurChiffreursBaseUtilisateursEssai();

}  // namespace vx::essai
