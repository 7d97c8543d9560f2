#pragma once
// A test client's own main loop, with its waiter, put in place for the
// test and the former one put back after: the client's peer outlives none
// of it.

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"

namespace vx::essai {

struct AvecBouclePropre {
    RefPtr<IBouclePrincipale> Boucle = Creer<TBouclePrincipaleAutonome>();
    RefPtr<IBouclePrincipale> Ancienne = DefinirBouclePrincipale(Boucle);
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(Boucle);
    ~AvecBouclePropre() { DefinirBouclePrincipale(Ancienne); }
};

}  // namespace vx::essai
