#include "foundation/services/ConditionAttenteBouclePrincipale.h"

#include "foundation/services/ServicesApplication.h"

namespace vx {

bool TConditionAttenteBouclePrincipale::AttenteTerminee(bool /*AArretEnCours*/, bool AAuRepos) {
    if (!AAuRepos) return false;
    return !TServicesApplication::Invoquer(dsiBouclePrincApp);
}

RefPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale() {
    return Creer<TConditionAttenteBouclePrincipale>();
}

}  // namespace vx
