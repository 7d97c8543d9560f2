#pragma once
// The wait condition of the main loop: at each idle moment it runs the
// main-loop services, and keeps the loop awake while one of them has more
// work. The application runs its main loop with it and, once the loop has
// ended, asks it once more with both arguments True so that the main-loop
// services run a last time before TServicesApplication::Arreter.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class TConditionAttenteBouclePrincipale
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    // False when not idle; otherwise runs the dsiBouclePrincApp services and
    // answers True when one of them wants to run again (the loop must not
    // sleep). AArretEnCours is not used.
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;
};

RefPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale();

}  // namespace vx
