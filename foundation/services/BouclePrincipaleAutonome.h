#pragma once
// TBouclePrincipaleAutonome: the main loop of a program without windows,
// and of the tests.
//
// Posted tasks wait in a queue under a lock; the loop sleeps on an
// auto-reset event that Reveiller and Poster set. A turn runs one task, or
// takes one wake-up, or is an idle moment (see IBouclePrincipale).
//
//   auto boucle = RefPtr<IBouclePrincipale>(Creer<TBouclePrincipaleAutonome>());
//   DefinirBouclePrincipale(boucle);
//   boucle->Executer(CreerConditionAttenteBouclePrincipale().get());

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

class TBouclePrincipaleAutonome : public Implements<TObjetInterfacable, IBouclePrincipale> {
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

private:
    plateforme::Evenement FReveil;
    std::mutex FVerrou;
    std::deque<std::function<void()>> FTaches;
    std::atomic<bool> FTermine{false};
    TTraitementException FTraitementException;
};

}  // namespace vx
