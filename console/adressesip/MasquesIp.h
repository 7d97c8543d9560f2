#pragma once
// The entries of the mask list of the IP entry dialog, one per prefix
// length, at the position of that length:
//   IPv4: "/n;mask", the mask dotted ("/25;255.255.255.128"), then
//         ";class" for the five lengths that name a class, 0, 8, 16, 24
//         and 32 ("/24;255.255.255.0;(Adresse classe C)");
//   IPv6: "/n".
// The closed list shows an IPv4 entry's first part only; the opened list
// draws its parts in three columns, the third empty without a class.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(MasquesIp_RS_ToutesLesAdresses, u"(Toutes les adresses)");
VX_RESOURCESTRING(MasquesIp_RS_ClasseA, u"(Adresse classe A)");
VX_RESOURCESTRING(MasquesIp_RS_ClasseB, u"(Adresse classe B)");
VX_RESOURCESTRING(MasquesIp_RS_ClasseC, u"(Adresse classe C)");
VX_RESOURCESTRING(MasquesIp_RS_CetteAdresseSeulement, u"(Cette adresse seulement)");

namespace MasquesIp {

inline constexpr int kBitsIpv4 = 32, kBitsIpv6 = 128;

// 33 texts, prefix length 0 to 32.
std::vector<String> TextesMasquesIpv4();
// 129 texts, prefix length 0 to 128.
std::vector<String> TextesMasquesIpv6();

// The parts of an entry between ";" (one part for an IPv6 entry).
std::vector<String> PartiesMasque(StringView ATexte);
// What the closed list shows: the text before the first ";".
String TexteFerme(StringView ATexte);

// The class texts that may stand in the third column, for its width.
std::vector<String> TextesClasses();

}  // namespace MasquesIp
}  // namespace vx
