#include "invocation/interlocuteur/ProxiesDistants.h"

#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/servicesintegres/ServiceGestionProxies.h"

namespace vx {

void ConstruireProxiesDistants(TListeProxiesServicesInvocables& AListeProxies,
                               const RefPtr<IInvocateurService>& AInvocateur,
                               TGestionnaireInvocateursMultiplesCS* AGestionnaireCS,
                               TypeClasseFormatSerialisation AFormat,
                               RefPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes) {
    AGestionDonneesAnnexes.reset();
    RefPtr<TProxyGeneriqueServiceInvocable> gestion = Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionServiceGestionProxies(),
        static_cast<std::int32_t>(kTypesClientServiceGestionProxies), false, AFormat);
    gestion->SetInvocateur(AInvocateur);
    TypeTableauProxies proxies, notifications;
    Supports<IServiceGestionProxies>(gestion)->RecupererProxies(
        static_cast<std::uint32_t>(AInvocateur->GetFonctions()), proxies, AGestionDonneesAnnexes,
        notifications);
    for (const RefPtr<IProxyServiceInvocable>& proxy : proxies) {
        if (!proxy) continue;
        proxy->SetInvocateur(AInvocateur);
        AListeProxies.AjouterProxy(proxy);
    }
    if (AGestionnaireCS)
        for (const RefPtr<IProxyServiceInvocable>& proxy : notifications)
            if (proxy) AGestionnaireCS->AjouterProxy(proxy, apiProxyDelencheInvocateur);
    RefPtr<IInterface> service;
    if (AListeProxies.TryGetServiceDeGuid(IServiceVerificationContraintesApplicatives::IID,
                                          service))
        if (RefPtr<IServiceVerificationContraintesApplicatives> contraintes =
                Supports<IServiceVerificationContraintesApplicatives>(service))
            contraintes->VerifierContraintesApplicatives();
}

}  // namespace vx
