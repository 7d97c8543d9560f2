#include "invocation/servicesintegres/ServiceGestionProxies.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/servicesintegres/TypesClientCanal.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

namespace {

// Peers relay for one another inside a process: the caller is followed
// from relay to relay until the channel it came through, or to itself.
// Deeper than this, the routes loop and the caller is not trusted.
constexpr int kRelaisMax = 64;

}  // namespace

bool EstServiceIntegre(const TGUID& AGuidService) {
    return AGuidService == IServiceGestionProxies::IID ||
           AGuidService == IServiceVerificationContraintesApplicatives::IID;
}

bool EstServiceAvantAuthentification(IProxyServiceInvocable* AProxy) {
    if (EstServiceIntegre(AProxy->GetGuidService())) return true;
    RefPtr<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(AProxy);
    RefPtr<IInfoServiceInvocable> info = avec ? avec->GetInfoService() : nullptr;
    if (!info) return false;
    if ((info->GetAutorisationsSpeciales() & AUT_SANS_CONTROLE_ACCES) != 0) return true;
    for (std::int32_t i = 3; i < info->GetNombreMethodes(); ++i)
        if ((info->GetMethode(i)->AutorisationsSpeciales & AUT_SANS_CONTROLE_ACCES) != 0)
            return true;
    return false;
}

TServiceGestionProxies::TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies,
                                               TGestionnaireInvocateursMultiplesCS* AGestionnaireCS,
                                               IInterlocuteur* AInterlocuteur,
                                               TypeClasseFormatSerialisation AClasseFS)
    : Implements(AListeProxies),
      FListeProxies(AListeProxies),
      FGestionnaireCS(AGestionnaireCS),
      FInterlocuteur(AInterlocuteur),
      FClasseFS(AClasseFS) {}

RefPtr<IInfoServiceInvocable> DescriptionServiceGestionProxies() {
    RefPtr<TInfoServiceInvocableAuto> description =
        Creer<TInfoServiceInvocableAuto>(TypeInfoDe<IServiceGestionProxies>());
    description->AutorisationsSpeciales = kAutorisationsServiceGestionProxies;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

void TServiceGestionProxies::DefinirProxies() {
    EnregistrerProxy(Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionServiceGestionProxies(),
        static_cast<std::int32_t>(kTypesClientServiceGestionProxies), false, FClasseFS));
}

TypesClientDemandeur TypesClientDuDemandeur(IInterlocuteur* APeer) {
    const TGUID demandeur = APeer ? APeer->GetIdDemandeurCourant() : TGUID{};
    // Called from this process, not on a request.
    if (demandeur == TGUID{}) return {GarantieDemandeur::Processus};
    RefPtr<IInterlocuteur> relais(APeer);
    for (int i = 0; i < kRelaisMax; ++i) {
        auto* pair = dynamic_cast<TInterlocuteur*>(relais.get());
        if (!pair) return {GarantieDemandeur::NonGarantie};
        std::optional<RefPtr<IIntermediaire>> intermediaire = pair->IntermediaireVers(demandeur);
        if (!intermediaire) return {GarantieDemandeur::NonGarantie};
        if (!*intermediaire) return {GarantieDemandeur::Processus};  // a peer of this process
        relais = Supports<IInterlocuteur>(*intermediaire);
        if (relais) continue;
        RefPtr<ITypesClientCanal> canal = Supports<ITypesClientCanal>(*intermediaire);
        if (!canal) return {GarantieDemandeur::NonGarantie};
        return {GarantieDemandeur::Canal, canal->GetTypesClientAutorises()};
    }
    return {GarantieDemandeur::NonGarantie};
}

bool ServiceAccorde(IProxyServiceInvocable* AProxy, std::uint32_t ATypesAccordes) {
    // What anyone may call before authenticating stays open after it: the
    // built-in services, and a re-authentication on the same channel.
    if (EstServiceAvantAuthentification(AProxy)) return true;
    return (static_cast<std::uint32_t>(AProxy->GetTypesClient()) & ATypesAccordes) != 0;
}

bool ServiceAccordeAuDemandeur(IInterlocuteur& APeer, IProxyServiceInvocable* AProxy) {
    const TypesClientDemandeur demandeur = TypesClientDuDemandeur(&APeer);
    return demandeur.Garantie != GarantieDemandeur::Canal ||
           ServiceAccorde(AProxy, demandeur.Types);
}

std::optional<std::uint32_t> TServiceGestionProxies::TypesClientAutorises() {
    const TypesClientDemandeur demandeur = TypesClientDuDemandeur(FInterlocuteur);
    switch (demandeur.Garantie) {
        case GarantieDemandeur::Processus:
            return 0xFFFFFFFFu;
        case GarantieDemandeur::Canal:
            if (demandeur.Types != 0) return demandeur.Types;
            return std::nullopt;
        case GarantieDemandeur::NonGarantie:
            break;
    }
    return std::nullopt;
}

void TServiceGestionProxies::RecupererProxies(std::uint32_t ATypeDeClient,
                                              TypeTableauProxies& ATableauProxies,
                                              RefPtr<IGestionDonneesAnnexes>& AGestion,
                                              TypeTableauProxies& ATableauProxiesNotif) {
    ATableauProxies.clear();
    AGestion.reset();
    ATableauProxiesNotif.clear();
    const std::optional<std::uint32_t> autorises = TypesClientAutorises();
    const std::uint32_t typeDeClient = ATypeDeClient & autorises.value_or(0xFFFFFFFFu);
    ATableauProxies = FListeProxies->TableauProxies(typeDeClient);
    if (RefPtr<IAvecGestionDonneesAnnexes> avec =
            Supports<IAvecGestionDonneesAnnexes>(static_cast<IInterface*>(FInterlocuteur)))
        AGestion = avec->GetGestionDonneesAnnexes();
    if (!autorises) {
        // Not authenticated: what lets it authenticate, nothing more.
        std::erase_if(ATableauProxies, [](const RefPtr<IProxyServiceInvocable>& AProxy) {
            return !EstServiceAvantAuthentification(AProxy.get());
        });
        return;
    }
    if (FGestionnaireCS) ATableauProxiesNotif = FGestionnaireCS->TableauProxies(typeDeClient);
}

}  // namespace vx
