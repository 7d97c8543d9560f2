#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"

#include "database/resultats/ResultatsBase.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/ReglesUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceDoubleAuthentificationEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ReglesGroupeUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceAffectationUtilisateurEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceFamilleBUEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceIdSourceIdentifiantEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceImportBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceModeleServeurDonneesEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceParametresSaisieMotsDePasseEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServicePaysBUEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceRegionBUEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceRelationFamilleBUEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceServeurDonneesEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceServeurSecondaireEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceSousFamilleBUEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceUtilisateurEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceVilleBUEssai.h"

namespace vx::essai {

namespace {

// AService served under the interface AType.
void Servir(TListeProxiesServicesInvocables& AProxies, PTypeInfo AType,
            RefPtr<IInterface> AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, false);
    proxy->SetService(std::move(AService));
    AProxies.AjouterProxy(proxy);
}

// The double S over ABase, served under the interface AType.
template <class S>
void Ajouter(TListeProxiesServicesInvocables& AProxies, PTypeInfo AType,
             TBaseUtilisateursEssai& ABase) {
    RefPtr<S> service = Creer<S>(ABase);
    Servir(AProxies, AType, RefPtr<IInterface>(service->CommeInterface()));
}

}  // namespace

void EnregistrerServicesBaseUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                              TBaseUtilisateursEssai& ABase) {
    DeclarerExceptionsSerialisables();
    // The batches' per-user answers travel by their class.
    DeclarerResultatsBase();
    Ajouter<TServiceUtilisateurReglesEssai>(AProxies, TypeInfo_IServiceUtilisateur(), ABase);
    Ajouter<TServiceDoubleAuthentificationEssai>(
        AProxies, TypeInfo_IServiceGestionDoubleAuthentification(), ABase);
    Ajouter<TServiceGroupeUtilisateursReglesEssai>(AProxies, TypeInfo_IServiceGroupeUtilisateurs(),
                                                   ABase);
    Ajouter<TServiceAffectationUtilisateurEssai>(AProxies,
                                                 TypeInfo_IServiceAffectationUtilisateur(), ABase);
    Ajouter<TServiceFamilleBUEssai>(AProxies, TypeInfo_IServiceFamilleBU(), ABase);
    Ajouter<TServiceSousFamilleBUEssai>(AProxies, TypeInfo_IServiceSousFamilleBU(), ABase);
    Ajouter<TServiceRelationFamilleBUEssai>(AProxies, TypeInfo_IServiceRelationFamilleBU(), ABase);
    Ajouter<TServicePaysBUEssai>(AProxies, TypeInfo_IServicePaysBU(), ABase);
    Ajouter<TServiceRegionBUEssai>(AProxies, TypeInfo_IServiceRegionBU(), ABase);
    Ajouter<TServiceVilleBUEssai>(AProxies, TypeInfo_IServiceVilleBU(), ABase);
    Ajouter<TServiceIdSourceIdentifiantEssai>(AProxies, TypeInfo_IServiceIdSourceIdentifiant(),
                                              ABase);
    Ajouter<TServiceServeurDonneesEssai>(AProxies, TypeInfo_IServiceServeurDonnees(), ABase);
    Ajouter<TServiceServeurSecondaireEssai>(AProxies, TypeInfo_IServiceServeurSecondaire(), ABase);
    Ajouter<TServiceModeleServeurDonneesEssai>(AProxies, TypeInfo_IServiceModeleServeurDonnees(),
                                               ABase);
    Ajouter<TServiceImportBaseUtilisateursEssai>(AProxies,
                                                 TypeInfo_IServiceImportBaseUtilisateurs(), ABase);
    // One object behind both interfaces: its script refuses its own next change.
    RefPtr<TServiceParametresSaisieMotsDePasseEssai> regles =
        Creer<TServiceParametresSaisieMotsDePasseEssai>(ABase);
    Servir(AProxies, TypeInfo_IServiceParametresSaisieMotsDePasse(),
           RefPtr<IInterface>(regles->CommeInterface()));
    Servir(AProxies, TypeInfo_IServiceScriptParametresSaisieMotsDePasseEssai(),
           RefPtr<IInterface>(regles->CommeInterface()));
}

}  // namespace vx::essai
