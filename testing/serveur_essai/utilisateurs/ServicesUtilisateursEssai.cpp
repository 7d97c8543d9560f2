#include "testing/serveur_essai/utilisateurs/ServicesUtilisateursEssai.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceChiffrementAsymEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceSecuriteServeurTCPEssai.h"

namespace vx::essai {

namespace {

RefPtr<IProxyServiceInvocable> ProxyServant(PTypeInfo AType, IInterface* AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, false);
    proxy->SetService(RefPtr<IInterface>(AService));
    return proxy;
}

}  // namespace

void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                          std::shared_ptr<const TComptesEssai> AComptes) {
    RefPtr<TServiceASAuthentificationEssai> authentification =
        Creer<TServiceASAuthentificationEssai>(std::move(AComptes));
    AProxies.AjouterProxy(
        ProxyServant(TypeInfo_IServiceASAuthentification(), authentification->CommeInterface()));
    AProxies.AjouterProxy(ProxyServant(TypeInfo_IServiceASAuthentificationAsync(),
                                       authentification->CommeInterface()));
    RefPtr<TServiceChiffrementAsymEssai> secret = Creer<TServiceChiffrementAsymEssai>();
    AProxies.AjouterProxy(ProxyServant(
        TypeInfo_IServiceChiffrementAsymSecretChiffrementSymetrique(), secret->CommeInterface()));
    RefPtr<TServiceSecuriteServeurTCPEssai> securite = Creer<TServiceSecuriteServeurTCPEssai>();
    AProxies.AjouterProxy(
        ProxyServant(TypeInfo_IServiceSecuriteServeurTCP(), securite->CommeInterface()));
}

void EnregistrerServicesUtilisateursEssai(TListeProxiesServicesInvocables& AProxies) {
    EnregistrerServicesUtilisateursEssai(
        AProxies, std::make_shared<const TComptesEssai>(FichierComptesEssaiParDefaut()));
}

}  // namespace vx::essai
