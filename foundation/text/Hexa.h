#pragma once
// Bytes as hexadecimal text and back: two digits per byte, high nibble
// first. Used for digests, enciphered values and IPv6 addresses.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(Hexa_RS_ValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");

namespace Hexa {

// The ATaille bytes of ABuffer as 2 × ATaille digits, upper case
// ("0123456789ABCDEF") or lower case; empty for a size of 0 or less.
String OctetsEnHexa(const void* ABuffer, int ATaille, bool AMajuscules);
String OctetsEnHexa(const Octets& AOctets, bool AMajuscules);

// The value of "0"-"9", "A"-"F" or "a"-"f"; False for any other character.
bool ValeurChiffreHexa(Char ACaractere, Octet& AValeur);

// True when ATexte holds exactly 2 × ATaille hexadecimal digits (either
// case), decoded into the ATaille bytes of ABuffer. A length other than
// 2 × ATaille gives False and writes nothing; a bad digit gives False after
// the bytes before it were written.
bool TryHexaEnOctets(StringView ATexte, void* ABuffer, int ATaille);
// The same, raising EConvertError "Valeur héxadécimale incorrecte" instead
// of returning False.
void HexaEnOctets(StringView ATexte, void* ABuffer, int ATaille);

}  // namespace Hexa

}  // namespace vx
