#pragma once
// TAttenteBouclePrincipale: the waiter of the main thread. Its wait is a
// nested run of the main loop: turns of the loop (tasks, idle services)
// until the condition is met, the condition being the turn's idle check.
//
// The condition is told that the application is stopping once the loop is
// ending. A wait with a delay bounds the sleep of each turn; a nested wait
// can only shorten the period of the wait around it, which gets its own
// back when the nested one ends.

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class TAttenteBouclePrincipale : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteBouclePrincipale(RefPtr<IBouclePrincipale> ABoucle);

    // Wakes the loop (from any thread).
    void Reveiller(TThread* AThread) override;
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override;
    bool AttenteEnCours() override { return FCompteurAttentesEnCours > 0; }
    void* DesactiverFenetres() override { return FBoucle->DesactiverFenetres(); }
    void ReactiverFenetres(void* AFenetres) override { FBoucle->ReactiverFenetres(AFenetres); }

private:
    RefPtr<IBouclePrincipale> FBoucle;
    int FCompteurAttentesEnCours = 0;
    // The longest sleep of a turn for the waits in progress (0: no limit).
    std::uint64_t FDelaiTours = 0;
};

}  // namespace vx
