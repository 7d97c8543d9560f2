#include "testing/serveur_essai/utilisateurs/ServicesUtilisateursEssai.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceASGestionUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceChiffrementAsymEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceSecuriteServeurTCPEssai.h"
#include "users/sessions/DescriptionServiceASAuthentification.h"

namespace vx::essai {

namespace {

RefPtr<IProxyServiceInvocable> ProxyServant(const RefPtr<IInfoServiceInvocable>& ADescription,
                                            IInterface* AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(ADescription, -1, false);
    proxy->SetService(RefPtr<IInterface>(AService));
    return proxy;
}

RefPtr<IProxyServiceInvocable> ProxyServant(PTypeInfo AType, IInterface* AService) {
    return ProxyServant(RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)),
                        AService);
}

}  // namespace

void EnregistrerServiceSecretEssai(TListeProxiesServicesInvocables& AProxies) {
    RefPtr<TServiceChiffrementAsymEssai> secret = Creer<TServiceChiffrementAsymEssai>();
    AProxies.AjouterProxy(ProxyServant(
        TypeInfo_IServiceChiffrementAsymSecretChiffrementSymetrique(), secret->CommeInterface()));
}

void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                          std::shared_ptr<TEtatAuthentificationEssai> AEtat,
                                          TInterlocuteur* APeer, bool AJetonsPermis,
                                          TBaseUtilisateursEssai* ABase) {
    if (ABase) {
        RefPtr<TServiceASGestionUtilisateursEssai> gestion =
            Creer<TServiceASGestionUtilisateursEssai>(*ABase, AEtat);
        AProxies.AjouterProxy(
            ProxyServant(TypeInfo_IServiceASGestionUtilisateurs(), gestion->CommeInterface()));
    }
    RefPtr<TServiceASAuthentificationEssai> authentification =
        Creer<TServiceASAuthentificationEssai>(std::move(AEtat), APeer, AJetonsPermis);
    AProxies.AjouterProxy(
        ProxyServant(DescriptionServiceASAuthentification(), authentification->CommeInterface()));
    AProxies.AjouterProxy(ProxyServant(TypeInfo_IServiceASAuthentificationAsync(),
                                       authentification->CommeInterface()));
    EnregistrerServiceSecretEssai(AProxies);
    RefPtr<TServiceSecuriteServeurTCPEssai> securite = Creer<TServiceSecuriteServeurTCPEssai>();
    AProxies.AjouterProxy(
        ProxyServant(TypeInfo_IServiceSecuriteServeurTCP(), securite->CommeInterface()));
}

void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies) {
    EnregistrerServicesUtilisateursEssai(
        AProxies,
        std::make_shared<TEtatAuthentificationEssai>(
            std::make_shared<TComptesEssai>(FichierComptesEssaiParDefaut())),
        nullptr, false, nullptr);
}

}  // namespace vx::essai
