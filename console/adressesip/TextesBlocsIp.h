#pragma once
// The texts a list of allowed blocks shows: the name of a block (its first
// address, "/" and the prefix length; IPv6 compressed) and the sentence
// that says which addresses it holds (IPv6 written out whole, so that the
// two bounds line up digit for digit). The block list and the entry dialog
// share them, so a block reads the same in both.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

VX_RESOURCESTRING(TextesBlocsIp_RS_AdresseUnique_S, u"Uniquement l'adresse IP %s");
VX_RESOURCESTRING(TextesBlocsIp_RS_PlageAdresses_SS, u"Adresses IP de %0:s à %1:s");

namespace TextesBlocsIp {

String NomBlocIpv4(const TypeBlocIpv4& ABloc);
String NomBlocIpv6(const TypeBlocIpv6& ABloc);

// "Uniquement l'adresse IP a" for a block of one address, else
// "Adresses IP de a à b".
String IndicationPlageIpv4(const TypePlageIpv4& APlage);
String IndicationPlageIpv6(const TypePlageIpv6& APlage);

}  // namespace TextesBlocsIp
}  // namespace vx
