#include "users/login/InformationsMachineAEtats.h"

#include <cmath>
#include <exception>

namespace vx {

namespace {

// Minutes in whole milliseconds, rounded to the nearest (a tie to the even).
std::int64_t MinutesEnMs(double AMinutes) {
    return std::llrint(AMinutes * 60000.0);
}

}  // namespace

TInformationsMachineAEtats::TInformationsMachineAEtats(bool AAvecAbonnes, THorlogeTicks AHorloge)
    : FHorloge(std::move(AHorloge)) {
    if (AAvecAbonnes)
        FAbonnes = CreerInvocateurMultiple(TypeInfoDe<IAbonneGestionRetablissementConnexion_>(),
                                           geiAbandonner);
}

void TInformationsMachineAEtats::EntrerModeRetablissementConnexion(std::int32_t ANbMaxSecondes) {
    if (FInfosRetablissement) return;
    FInfosRetablissement =
        RefPtr<IPriveeInfosRetablissementConnexion>(Creer<TInfosRetablissementConnexion>());
    Recommencer();
    if (FAbonnes)
        TInvocateurMultiple<IAbonneGestionRetablissementConnexion_>(FAbonnes)
            .GetDiffuseur()
            ->SurEntreeModeRetablissementConnexion(FInfosRetablissement, ANbMaxSecondes);
}

void TInformationsMachineAEtats::SortirModeRetablissementConnexion(
    TypeRaisonSortieModeRetablissementConnexion ARaison) {
    if (!FInfosRetablissement) return;
    // The subscribers hear it while the episode is still under way; it ends
    // whatever they do.
    const RefPtr<IPriveeInfosRetablissementConnexion> infos = FInfosRetablissement;
    std::exception_ptr erreur;
    if (FAbonnes) {
        try {
            TInvocateurMultiple<IAbonneGestionRetablissementConnexion_>(FAbonnes)
                .GetDiffuseur()
                ->SurSortieModeRetablissementConnexion(ARaison, infos);
        } catch (...) {
            erreur = std::current_exception();
        }
    }
    infos->Vider();
    if (FInfosRetablissement == infos) FInfosRetablissement = nullptr;
    if (erreur) std::rethrow_exception(erreur);
}

bool TInformationsMachineAEtats::EstReconnexionActive() {
    return FReconnexionDemandee || FInfosRetablissement != nullptr;
}

void TInformationsMachineAEtats::SetReconnexionDemandee(bool AValeur) {
    FReconnexionDemandee = AValeur;
    if (AValeur) Recommencer();
}

void TInformationsMachineAEtats::Recommencer() {
    FDebutRetablissement = FHorloge();
    FDerniereTentative = FDebutRetablissement;
    FTentativeNotee = false;
}

bool TInformationsMachineAEtats::GetIndicateurRetablissement() {
    return FIndicateurRetablissement || FInfosRetablissement != nullptr;
}

bool TInformationsMachineAEtats::TentativeReconnexionDue(double ADelaiMinutes,
                                                         double ADureeMaxMinutes,
                                                         bool AProgressif) {
    if (!EstReconnexionActive()) return false;
    const std::int64_t maintenant = FHorloge();
    if (ADureeMaxMinutes > 0 && maintenant > FDebutRetablissement + MinutesEnMs(ADureeMaxMinutes)) {
        SortirModeRetablissementConnexion(RSMRC_ReconnexionImpossible);
        return false;
    }
    if (!FTentativeNotee) return true;
    if (AProgressif)
        return maintenant > FDerniereTentative + (FDerniereTentative - FDebutRetablissement);
    return ADelaiMinutes > 0 && maintenant > FDerniereTentative + MinutesEnMs(ADelaiMinutes);
}

void TInformationsMachineAEtats::NoterTentativeReconnexion() {
    if (!EstReconnexionActive()) return;
    FDerniereTentative = FHorloge();
    FTentativeNotee = true;
}

}  // namespace vx
