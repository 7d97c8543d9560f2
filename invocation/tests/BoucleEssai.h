#pragma once
// A main loop of the tests with the main thread's waiter. Apart from the
// helpers of calls that wait (OutilsAttentes.h), which need the
// declarations generated for the invocation tests only: other test
// binaries use this loop without depending on them.

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"

namespace vx::essai {

// The process's main loop for one test, and the waiter of its thread.
class TBoucleEssai {
public:
    TBoucleEssai()
        : FBoucle(Creer<TBouclePrincipaleAutonome>()),
          FAncienne(DefinirBouclePrincipale(FBoucle)),
          FAttente(Creer<TAttenteBouclePrincipale>(FBoucle)) {}
    ~TBoucleEssai() { DefinirBouclePrincipale(FAncienne); }
    TBoucleEssai(const TBoucleEssai&) = delete;
    TBoucleEssai& operator=(const TBoucleEssai&) = delete;

    IBouclePrincipale* operator->() const { return FBoucle.get(); }
    const RefPtr<IAttente>& Attente() const { return FAttente; }
    // Runs the tasks posted so far, then returns (a marker task posted last
    // keeps every turn busy: the loop never sleeps here).
    void Vider() {
        bool fini = false;
        FBoucle->Poster([&fini] { fini = true; });
        while (!fini) FBoucle->TraiterUnTour(nullptr, 1);
    }

private:
    RefPtr<IBouclePrincipale> FBoucle;
    RefPtr<IBouclePrincipale> FAncienne;
    RefPtr<IAttente> FAttente;
};

}  // namespace vx::essai
