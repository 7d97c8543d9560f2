#include "invocation/reponses/GestionnaireReponsesServicesInvocables.h"

#include <limits>

namespace vx {

namespace {

bool PeutLivrer(const TypeProvenanceReponse& AAttendue, const TypeProvenanceReponse& AProvenance) {
    // Local deliveries are trusted; a subscription without expectation
    // takes any.
    return AProvenance.EstVide() || AAttendue.EstVide() || AAttendue == AProvenance;
}

}  // namespace

std::int32_t TGestionnaireReponsesServicesInvocables::Abonner(
    const RefPtr<IAbonneReponseServiceInvocable>& AAbonne, const TypeProvenanceReponse& AAttendue) {
    // After a full cycle, numbers still pending are skipped.
    do {
        if (FDernierNumero == std::numeric_limits<std::int32_t>::max()) FDernierNumero = 0;
        ++FDernierNumero;
    } while (FAbonnes.contains(FDernierNumero));
    FAbonnes.emplace(FDernierNumero, Abonnement{AAbonne, AAttendue});
    FNumerosRecents.push_back(FDernierNumero);
    return FDernierNumero;
}

void TGestionnaireReponsesServicesInvocables::InterrompreAbonnementsRecents(
    const String& AMessage) {
    std::vector<std::int32_t> numeros = std::move(FNumerosRecents);
    FNumerosRecents.clear();
    for (std::int32_t numero : numeros) Terminer(numero, true, AMessage);
}

TGestionnaireReponsesServicesInvocables::Abonnements::iterator
TGestionnaireReponsesServicesInvocables::Trouver(std::int32_t ANumero,
                                                 const TypeProvenanceReponse& AProvenance) {
    auto it = FAbonnes.find(ANumero);
    if (it == FAbonnes.end() || !PeutLivrer(it->second.Attendue, AProvenance))
        return FAbonnes.end();
    return it;
}

RefPtr<IAbonneReponseServiceInvocable> TGestionnaireReponsesServicesInvocables::Retirer(
    std::int32_t ANumero, const TypeProvenanceReponse& AProvenance) {
    auto it = Trouver(ANumero, AProvenance);
    if (it == FAbonnes.end()) return nullptr;
    RefPtr<IAbonneReponseServiceInvocable> abonne = std::move(it->second.Abonne);
    FAbonnes.erase(it);
    return abonne;
}

void TGestionnaireReponsesServicesInvocables::TransmettreRetour(
    std::int32_t ANumero, std::int32_t AIndiceMethode,
    const RefPtr<IContexteSerialisation>& AContexte, const Octets& ADonnees,
    std::int32_t AAutorisations, const TypeProvenanceReponse& AProvenance) {
    if (AIndiceMethode != IndiceMethodeResultat) {
        auto it = Trouver(ANumero, AProvenance);
        if (it == FAbonnes.end()) return;
        RefPtr<IAbonneReponseServiceInvocable> abonne = it->second.Abonne;
        abonne->SurRetour(AIndiceMethode, AContexte, ADonnees, AAutorisations);
        return;
    }
    RefPtr<IAbonneReponseServiceInvocable> abonne = Retirer(ANumero, AProvenance);
    if (!abonne) return;
    abonne->SurRetour(AIndiceMethode, AContexte, ADonnees, AAutorisations);
    abonne->SurFin(false, String());
}

void TGestionnaireReponsesServicesInvocables::TransmettreException(
    std::int32_t ANumero, std::exception_ptr E, const TypeProvenanceReponse& AProvenance) {
    // Undelivered, the exception is released with E.
    RefPtr<IAbonneReponseServiceInvocable> abonne = Retirer(ANumero, AProvenance);
    if (!abonne) return;
    abonne->SurException(std::move(E));
    abonne->SurFin(false, String());
}

void TGestionnaireReponsesServicesInvocables::Terminer(std::int32_t ANumero, bool AInterrompu,
                                                       const String& AMessage,
                                                       const TypeProvenanceReponse& AProvenance) {
    if (ANumero != 0) {
        if (RefPtr<IAbonneReponseServiceInvocable> abonne = Retirer(ANumero, AProvenance))
            abonne->SurFin(AInterrompu, AMessage);
        return;
    }
    // No subscription has number 0: from the wire it ends nothing.
    if (!AProvenance.EstVide()) return;
    // Every subscription pending now ends; one made from inside a SurFin
    // is a new wait and stays.
    Abonnements tous = std::move(FAbonnes);
    FAbonnes.clear();
    for (auto& [numero, abonnement] : tous) abonnement.Abonne->SurFin(AInterrompu, AMessage);
}

}  // namespace vx
