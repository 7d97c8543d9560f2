#pragma once
// The machine's full DNS name, as error reports and login records give it.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx::UtilitairesIpHlpApi {

VX_RESOURCESTRING(UtilitairesIpHlpApi_RS_ParametresReseauInaccessibles,
                  u"Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");

// The host name (up to its first dot), then "." and the DNS domain when
// there is one. Raises "Impossible d'accéder aux paramètres réseau" when
// the host name cannot be read.
String GetNomCompletMachine();

}  // namespace vx::UtilitairesIpHlpApi
