#include "foundation/services/BouclePrincipaleAutonome.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <utility>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/services/ServicesApplication.h"
#include "platform/synchronisation/Attente.h"

namespace vx {

namespace {

// A watched descriptor as a waitable object: readable (or writable, for a
// watch of writes) means ready.
class TDescripteurSurveille final : public plateforme::ObjetAttendable {
public:
    TDescripteurSurveille(plateforme::THandle ADescripteur, bool AEcriture)
        : FDescripteur(ADescripteur), FEcriture(AEcriture) {}
    plateforme::THandle Descripteur() const override { return FDescripteur; }
    bool Prendre() override { return true; }
    bool EnEcriture() const override { return FEcriture; }

private:
    plateforme::THandle FDescripteur;
    bool FEcriture;
};

}  // namespace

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
    // The wake-up, then the descriptors readable, then writable: one look
    // at them all (a wake-up is a message of its own: the caller looks at
    // its condition again), and the same list for the sleep.
    std::vector<TDescripteurSurveille> surveilles;
    std::vector<plateforme::ObjetAttendable*> objets;
    const auto lister = [&] {
        surveilles.clear();
        surveilles.reserve(FDescripteurs.size() + FDescripteursEcriture.size());
        for (const auto& [descripteur, traitement] : FDescripteurs)
            surveilles.emplace_back(descripteur, false);
        for (const auto& [descripteur, traitement] : FDescripteursEcriture)
            surveilles.emplace_back(descripteur, true);
        objets.assign(1, &FReveil);
        for (auto& surveille : surveilles) objets.push_back(&surveille);
    };
    lister();
    const std::uint64_t generation = FGenerationSurveillance;
    // The sleep that ended the last turn found a descriptor ready (and no
    // wake-up, which comes first): it is served without looking again.
    int pret = std::exchange(FPretAuReveil, -1);
    if (pret <= 0 || generation != FGenerationPret) pret = plateforme::AttendreObjets(objets, 0);
    if (pret == 0) return;
    if (pret > 0) {
        const TDescripteurSurveille& s = surveilles[static_cast<std::size_t>(pret - 1)];
        const auto& traitements = s.EnEcriture() ? FDescripteursEcriture : FDescripteurs;
        // The handler may stop the watch (its own included): run a copy.
        auto copie = traitements.at(s.Descripteur());
        copie();
        return;
    }
    // A descriptor closed under its watch fails the common look: each is
    // then looked at alone.
    if (pret == plateforme::kAttenteEchec && TraiterDescripteur(0)) return;
    if (FMinuteries.DeclencherDue()) return;

    const bool fait = TServicesApplication::Invoquer(dsiIdle);
    // At rest only once the idle services are done: the main loop's own
    // services run there, and must not pass between two idle steps.
    const bool encore = fait && ACondition && ACondition->AttenteTerminee(EstTermine(), true);
    if (!fait || encore || EstTermine()) return;
    const std::int64_t delai = FMinuteries.DelaiAvantProchaine(
        ADelai == 0 ? plateforme::kDelaiInfini
                    : static_cast<std::int64_t>(std::min<std::uint64_t>(
                          ADelai, std::numeric_limits<std::int64_t>::max())));
    // Woken, readable, delay over or failed: the turn ends in every case; a
    // readable descriptor is served by the next turn. The wake-up is first,
    // so a wake-up taken here is not lost: Prendre of the event consumed
    // it, which is what ending this sleep means. The idle services may have
    // changed what is watched.
    if (generation != FGenerationSurveillance) lister();
    FPretAuReveil = plateforme::AttendreObjets(objets, delai);
    FGenerationPret = FGenerationSurveillance;
}

bool TBouclePrincipaleAutonome::TraiterDescripteur(std::int64_t ADelai) {
    for (const bool ecriture : {false, true}) {
        for (const auto& [descripteur, traitement] :
             ecriture ? FDescripteursEcriture : FDescripteurs) {
            TDescripteurSurveille surveille(descripteur, ecriture);
            if (plateforme::AttendreObjet(surveille, ADelai) != 0) continue;
            // The handler may stop the watch (its own included): run a copy.
            auto copie = traitement;
            copie();
            return true;
        }
    }
    return false;
}

RefPtr<IMinuterie> TBouclePrincipaleAutonome::CreerMinuterie(std::uint32_t AIntervalleMs,
                                                             std::function<void()> ASurMinuterie) {
    return FMinuteries.CreerMinuterie(static_cast<IBouclePrincipale*>(this), AIntervalleMs,
                                      std::move(ASurMinuterie));
}

void TBouclePrincipaleAutonome::Surveiller(plateforme::THandle ADescripteur,
                                           std::function<void()> ALecturePossible) {
    ++FGenerationSurveillance;
    FDescripteurs[ADescripteur] = std::move(ALecturePossible);
}

void TBouclePrincipaleAutonome::RetirerSurveillance(plateforme::THandle ADescripteur) {
    ++FGenerationSurveillance;
    FDescripteurs.erase(ADescripteur);
}

void TBouclePrincipaleAutonome::SurveillerEcriture(plateforme::THandle ADescripteur,
                                                   std::function<void()> AEcriturePossible) {
    ++FGenerationSurveillance;
    FDescripteursEcriture[ADescripteur] = std::move(AEcriturePossible);
}

void TBouclePrincipaleAutonome::RetirerSurveillanceEcriture(plateforme::THandle ADescripteur) {
    ++FGenerationSurveillance;
    FDescripteursEcriture.erase(ADescripteur);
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
