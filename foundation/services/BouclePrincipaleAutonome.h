#pragma once
// TBouclePrincipaleAutonome: the main loop of a program without windows,
// and of the tests.
//
// Posted tasks wait in a queue under a lock; the loop sleeps on an
// auto-reset event that Reveiller and Poster set, and on the descriptors it
// watches. A turn runs one task, or takes one wake-up, or calls the handler
// of one readable or writable descriptor, or fires one due timer, in this order, or is
// an idle moment (see IBouclePrincipale). The sleep of an idle moment ends
// at the next timer's deadline at the latest.
//
//   auto boucle = RefPtr<IBouclePrincipale>(Creer<TBouclePrincipaleAutonome>());
//   DefinirBouclePrincipale(boucle);
//   boucle->Executer(CreerConditionAttenteBouclePrincipale().get());

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "foundation/services/TableMinuteries.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

class TBouclePrincipaleAutonome : public Implements<TObjetInterfacable, IBouclePrincipale,
                                                    IMinuteriesBoucle, ISurveillanceDescripteurs> {
public:
    using TTraitementException = std::function<void(const Exception&)>;

    // Raises the system error naming "CreateEvent" when the system refuses
    // the wake-up event.
    TBouclePrincipaleAutonome();

    void TraiterUnTour(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override;
    void Executer(IConditionFinDAttente* ACondition) override;
    void Terminer() override;
    bool EstTermine() override { return FTermine.load(std::memory_order_acquire); }
    void Reveiller() override;
    void Poster(std::function<void()> ATache) override;
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void* /*AFenetres*/) override {}

    // What Executer does with an Exception that escapes a turn; by default
    // its message goes to the standard error output.
    void DefinirTraitementException(TTraitementException ATraitement);

    // Timers, on the loop's thread only.
    RefPtr<IMinuterie> CreerMinuterie(std::uint32_t AIntervalleMs,
                                      std::function<void()> ASurMinuterie) override;
    // Descriptors, on the loop's thread only. Watching a descriptor again
    // replaces its handler.
    void Surveiller(plateforme::THandle ADescripteur,
                    std::function<void()> ALecturePossible) override;
    void RetirerSurveillance(plateforme::THandle ADescripteur) override;
    void SurveillerEcriture(plateforme::THandle ADescripteur,
                            std::function<void()> AEcriturePossible) override;
    void RetirerSurveillanceEcriture(plateforme::THandle ADescripteur) override;

private:
    // One ready descriptor's handler run (readable, then writable); False
    // when none is ready.
    bool TraiterDescripteur(std::int64_t ADelai);

    TTableMinuteries FMinuteries;
    std::map<plateforme::THandle, std::function<void()>> FDescripteurs;
    std::map<plateforme::THandle, std::function<void()>> FDescripteursEcriture;
    // Changes with what is watched.
    std::uint64_t FGenerationSurveillance = 0;
    // What the last sleep found ready (its index among the wake-up and the
    // descriptors, or a failure), and what was watched then.
    int FPretAuReveil = -1;
    std::uint64_t FGenerationPret = 0;
    plateforme::Evenement FReveil;
    std::mutex FVerrou;
    std::deque<std::function<void()>> FTaches;
    std::atomic<bool> FTermine{false};
    TTraitementException FTraitementException;
};

}  // namespace vx
