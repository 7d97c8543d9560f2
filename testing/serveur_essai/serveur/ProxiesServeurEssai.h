#pragma once
// The proxies by which the test server's doubles are served: a service's
// implementation in a peer's list, or a notification interface whose local
// broadcasts go out to every client of the peer.

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::essai {

// AService answers for the interface AType describes.
inline void ServirServiceEssai(TListeProxiesServicesInvocables& AProxies, PTypeInfo AType,
                               RefPtr<IInterface> AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, false);
    proxy->SetService(std::move(AService));
    AProxies.AjouterProxy(proxy);
}

// The clients are told of it when they fetch the proxies.
inline void DeclarerNotificationEssai(TInterlocuteur& APeer, PTypeInfo AType) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, true);
    proxy->SetInvocateur(CreerInvocateurNotification(&APeer, 0));
    APeer.GetGestionnaireInvocateursMultiples().AjouterProxy(proxy, apiInvocateurDelencheProxy);
}

}  // namespace vx::essai
