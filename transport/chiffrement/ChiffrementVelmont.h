#pragma once
// The system's own cipher for values kept in settings files and in the
// users base (logins, passwords, mail-account passwords, stored secrets):
// a keystream from the generator of NombreAleatoire.h, seeded with 4 random
// bytes stored in clear in front of the value. It hides a value from a
// casual look and nothing more: whoever has a program of the product reads
// it. Kept because stored values and other programs use this form.
//
// Enciphered value: seed (4 bytes) | the n clear bytes followed by P - n
// padding bytes each holding P - n, enciphered as a whole, where
// P = (n OR 15) + 1 (1 to 16 padding bytes). Legacy blocks (read only):
// seed | a fixed number of enciphered bytes without padding.

#include <cstddef>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"

namespace vx {

VX_RESOURCESTRING(ChiffrementVelmont_RS_TailleImpaire,
                  u"La mémoire tampon de chiffrement doit être de taille paire");
VX_RESOURCESTRING(ChiffrementVelmont_RS_ErreurDechiffrement, u"Erreur de déchiffrement.");
VX_RESOURCESTRING(ChiffrementVelmont_RS_BlocTropCourt, u"Erreur de vérification d'étendue");

// Persisted comparison flags.
inline constexpr std::uint32_t kDrapeauIgnorerCasse = 0x1;
inline constexpr std::uint32_t kDrapeauIgnorerNonEspacants = 0x2;

namespace ChiffrementVelmont {

// Enciphers or deciphers (the same operation) ATaille bytes; source and
// destination may be the same buffer. An odd size raises ERangeError
// before anything is written.
void ChiffrerTampon(const void* ASource, void* ADestination, std::size_t ATaille,
                    const void* AGraine, std::size_t ATailleGraine);

// A new enciphered value (a fresh seed each time).
Octets ChiffrerOctets(const Octets& AClair);
Octets ChiffrerChaine(StringView ATexte);  // UTF-8 bytes
// False and an empty output for a value that is not a well-formed
// enciphered value; never raises.
bool EssayerDechiffrerOctets(const Octets& AChiffre, Octets& AClair);
// The clear bytes written at ADestination, which has room for ACapacite
// bytes; their count in ATaille. False (ATaille 0) for a value that is not
// well-formed or whose clear bytes need more room; the room may then hold
// deciphered bytes: the caller wipes it whatever the answer.
bool EssayerDechiffrerOctetsDans(const Octets& AChiffre, std::uint8_t* ADestination,
                                 std::size_t ACapacite, std::size_t& ATaille);
// The room EssayerDechiffrerOctetsDans needs for a value of ATailleChiffree
// bytes (at least).
std::size_t TailleClairMax(std::size_t ATailleChiffree);
// Raises Exception "Erreur de déchiffrement." instead of answering False.
Octets DechiffrerOctets(const Octets& AChiffre);
bool EssayerDechiffrerChaine(const Octets& AChiffre, String& ATexte);
String DechiffrerChaine(const Octets& AChiffre);

// Compares two enciphered values by their clear texts (-1, 0 or 1): the
// same array, or equal bytes, compare equal without deciphering.
int ComparerChiffres(const Octets& AGauche, const Octets& ADroite,
                     TOptionsComparaison AModeComparaison);

// Legacy blocks: the first ANombreOctets clear bytes after the seed. A
// block shorter than its seed, or fewer clear bytes than asked, raises
// ERangeError.
void DechiffrerAncienBloc(const void* ABloc, std::size_t ATailleBloc, void* ADestination,
                          std::size_t ANombreOctets);
// A UTF-16 text of (ATailleBloc - 4) / 2 characters, cut before its first
// null character.
String DechiffrerAncienneChaine(const void* ABloc, std::size_t ATailleBloc);

std::uint32_t ModeComparaisonEnDrapeaux(TOptionsComparaison AModeComparaison);
TOptionsComparaison DrapeauxEnModeComparaison(std::uint32_t ADrapeaux);

}  // namespace ChiffrementVelmont

}  // namespace vx
