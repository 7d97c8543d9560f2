#pragma once
// The publication settings of a data server or secondary server (declared
// in Type_ParametresPublication.vxd), the reading of their first form,
// whose ports were texts, and the addresses derived from them.

#include <cstdint>

#include "foundation/core/Types.h"
#include "users/publication/Type_ParametresPublication.vxd.h"

namespace vx {

// A port of the first form as a number: the integer the text holds, 0 when
// it holds none, kept in 16 bits as the field is.
std::uint16_t PortDepuisTexteV1(StringView ATexte);

// Every field copied, each port text through PortDepuisTexteV1.
TypeParametresPublication ConvertirParametresPublication(const TypeParametresPublicationV1& AV1);

// The URL prefix to reserve for the publication: scheme, the listen
// address ("+", every address, when it is empty or "0.0.0.0"), ":", the
// port always written (0 too, the scheme's own too), "/", and the root
// followed by "/" when there is one. Never raises.
String PrefixeUrlAReserver(const TypeParametresPublication& AParametres);

// The public URL derived from the machine's name, in lower case: "" without
// a name; the port is the scheme's own (80, 443 for HTTPS) when it is not
// set, and the path "/root/" when there is a root. Raises
// EExceptionWinhttp naming "WinHttpCreateUrl" when the parts make no URL.
String UrlPubliqueParDefaut(const TypeParametresPublication& AParametres);

// AdressePublique when the administrator set one, else the derived URL.
String UrlPublique(const TypeParametresPublication& AParametres);

// The host of the public URL: the machine's name (its case kept) when no
// public address is set, else the host of that address, "" when it is no
// URL. Never raises.
String NomHotePublic(const TypeParametresPublication& AParametres);

}  // namespace vx
