#include "invocation/abonnes/AbonneNotifCS.h"

#include <utility>

namespace vx {

void TAbonneNotifCS::SurChangementConnexion(bool AConnecte,
                                            const RefPtr<IInterlocuteur>& AInterlocuteur) {
    if (AConnecte) {
        TraiterChangementConnexion(true, AInterlocuteur);
        FInterlocuteur = AInterlocuteur;
        return;
    }
    if (AInterlocuteur) {
        TraiterChangementConnexion(false, AInterlocuteur);
        FInterlocuteur = nullptr;
        return;
    }
    if (RefPtr<IInterlocuteur> memorise = std::exchange(FInterlocuteur, nullptr))
        TraiterChangementConnexion(false, memorise);
}

}  // namespace vx
