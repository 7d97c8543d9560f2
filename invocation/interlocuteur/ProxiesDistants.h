#pragma once
// How a peer learns the services of a remote peer: through the remote
// proxies-management service, called with AInvocateur, it gets the proxies
// the remote peer offers to AInvocateur's kind of client, the manager of
// the annex data of its requests, and its notifications; every proxy is
// bound to AInvocateur and put in AListeProxies, every notification proxy
// in AGestionnaireCS (when given) so that the remote notifications reach
// the local subscribers. Last, the remote peer is asked to check its
// application constraints when it offers that service.
//
// Declared beside the peer that calls it; defined with the callbacks
// (invocation/callbacks/ProxiesDistants.cpp), whose serialisers it needs.

#include "invocation/annexes/DonneesAnnexes.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx {

void ConstruireProxiesDistants(TListeProxiesServicesInvocables& AListeProxies,
                               const RefPtr<IInvocateurService>& AInvocateur,
                               TGestionnaireInvocateursMultiplesCS* AGestionnaireCS,
                               TypeClasseFormatSerialisation AFormat,
                               RefPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes);

}  // namespace vx
