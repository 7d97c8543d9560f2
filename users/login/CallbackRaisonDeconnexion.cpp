#include "users/login/CallbackRaisonDeconnexion.h"

namespace vx {

void TCallbackRaisonDeconnexion::SurDeconnexionParLeServeur(TypeModeDeconnexionApplicatif AMode) {
    // Held for the call: the target may let this object go meanwhile.
    RefPtr<IGestionDeconnexionApplicatif> cible = FCible;
    if (cible) cible->Deconnecter(AMode, 0, false);
}

}  // namespace vx
