#pragma once
// The about box of the banners' tests: notes each box asked for, whose
// identity it shows (nil: the console's own), whether the controller's
// state is told, and whether the box says there is no controller.

#include <utility>
#include <vector>

#include "console/controleur/entite/I_AfficheurAProposDeOV.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TAfficheurAProposNote : public Implements<TObjetInterfacable, IAfficheurAProposDeOV> {
public:
    void AfficherAProposDe(IInformationApplication* AInformation, bool AEtatControleurConnu,
                           bool ASansConnexionControleur) override {
        Informations.push_back(AInformation);
        Appels.push_back({AEtatControleurConnu, ASansConnexionControleur});
    }
    std::vector<IInformationApplication*> Informations;
    std::vector<std::pair<bool, bool>> Appels;
};

}  // namespace vx::tests
