#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.h"

#include <utility>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::essai {

void TServiceAdministrationApplicatifEssai::Refuser() {
    if (!FRefus.empty()) throw Exception(std::exchange(FRefus, String()));
}

void TServiceAdministrationApplicatifEssai::AffecterLibelles(const String& ANom,
                                                             const String& ADescription) {
    Refuser();
    FNom = ANom;
    FDescription = ADescription;
    if (FSurChangementLibelles) FSurChangementLibelles(FNom, FDescription);
}

void TServiceAdministrationApplicatifEssai::StopperApplication() {
    Refuser();
    FEnService = false;
}

void TServiceAdministrationApplicatifEssai::GenererException() {
    Refuser();
    throw Exception(ServiceAdministrationApplicatifEssai_RS_ExceptionTest);
}

bool TServiceAdministrationApplicatifEssai::GetConfigRapportErreur() {
    Refuser();
    return FRapportAuto;
}

void TServiceAdministrationApplicatifEssai::SetConfigRapportErreur(bool AActiveAuto) {
    Refuser();
    FRapportAuto = AActiveAuto;
}

void TServiceAdministrationApplicatifEssai::LireLibelles(String& ANom, String& ADescription) {
    ANom = FNom;
    ADescription = FDescription;
}

void TServiceAdministrationApplicatifEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    for (PTypeInfo type : {TypeInfo_IServiceAdministrationApplicatifServeur(),
                           TypeInfo_IServiceScriptAdministrationApplicatifEssai()}) {
        RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(type)), -1, false);
        proxy->SetService(
            RefPtr<IInterface>(static_cast<IServiceAdministrationApplicatifServeur*>(this)));
        AProxies.AjouterProxy(proxy);
    }
}

}  // namespace vx::essai
