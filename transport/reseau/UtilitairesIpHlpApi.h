#pragma once
// The machine's names, as error reports and login records give them, and
// the program that holds a local TCP port.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx::UtilitairesIpHlpApi {

VX_RESOURCESTRING(UtilitairesIpHlpApi_RS_EchecGetNetworkParams_DS,
                  u"Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");

// The host name (up to its first dot) and the DNS domain (empty when there
// is none). Raises "Impossible d'accéder aux paramètres réseau" when the
// host name cannot be read, leaving both names untouched.
void GetNomMachineEtDomaine(String& ANomMachine, String& ADomaine);

// The host name, then "." and the DNS domain when there is one.
String GetNomCompletMachine();

// The name of the program that holds the local TCP port; empty when no one
// does or its owner cannot be named. Never raises.
String GetNomModuleSurPortTcp(std::uint16_t APort);

}  // namespace vx::UtilitairesIpHlpApi
