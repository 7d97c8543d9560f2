#include "foundation/services/BouclePrincipaleAutonome.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <utility>

#include "foundation/errors/ExceptionSysteme.h"
#include "foundation/services/ServicesApplication.h"
#include "platform/synchronisation/Attente.h"

namespace vx {

TBouclePrincipaleAutonome::TBouclePrincipaleAutonome()
    : FTraitementException(
          [](const Exception& AException) { std::cerr << AException.what() << '\n'; }) {
    // Auto-reset: one wake-up ends one sleep.
    if (!FReveil.Creer(false, false))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"CreateEvent");
}

void TBouclePrincipaleAutonome::TraiterUnTour(IConditionFinDAttente* ACondition,
                                              std::uint64_t ADelai) {
    std::function<void()> tache;
    {
        std::lock_guard verrou(FVerrou);
        if (!FTaches.empty()) {
            tache = std::move(FTaches.front());
            FTaches.pop_front();
        }
    }
    if (tache) {
        tache();
        return;
    }
    // A wake-up is a message of its own: the caller looks at its condition again.
    if (FReveil.EstSignale()) return;

    const bool fait = TServicesApplication::Invoquer(dsiIdle);
    const bool encore = ACondition && ACondition->AttenteTerminee(EstTermine(), true);
    if (!fait || encore || EstTermine()) return;
    const std::int64_t delai = ADelai == 0 ? plateforme::kDelaiInfini
                                           : static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                 ADelai, std::numeric_limits<std::int64_t>::max()));
    // Woken, delay over or failed: the turn ends in every case.
    plateforme::AttendreObjet(FReveil, delai);
}

void TBouclePrincipaleAutonome::Executer(IConditionFinDAttente* ACondition) {
    while (!EstTermine()) {
        try {
            TraiterUnTour(ACondition, 0);
        } catch (const EAbort&) {
            // A silent abort ends only what raised it.
        } catch (const Exception& e) {
            FTraitementException(e);
        }
    }
    if (ACondition) ACondition->AttenteTerminee(true, true);
}

void TBouclePrincipaleAutonome::Terminer() {
    FTermine.store(true, std::memory_order_release);
    FReveil.Signaler();
}

void TBouclePrincipaleAutonome::Reveiller() {
    FReveil.Signaler();
}

void TBouclePrincipaleAutonome::Poster(std::function<void()> ATache) {
    {
        std::lock_guard verrou(FVerrou);
        FTaches.push_back(std::move(ATache));
    }
    FReveil.Signaler();
}

void TBouclePrincipaleAutonome::DefinirTraitementException(TTraitementException ATraitement) {
    FTraitementException = std::move(ATraitement);
}

}  // namespace vx
