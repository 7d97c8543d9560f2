#pragma once
// The showcase of the controller entity's banner (--vitrine-bandeau-controleur):
// a window, designed at 96 DPI, holding the banner of a fresh console's
// controller entity set to reach the controller (its settings in a
// temporary folder): the title, "Déconnecté du contrôleur" and the connect
// button, which takes the focus once shown (MontrerFocus, called by the
// capture). The machine's tick is off: nothing is dialled.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameBandeauClientControleurOV;

class TVitrineBandeauControleur : public TForm {
public:
    static constexpr int kLargeur = 640;
    static constexpr int kHauteur = 72;

    explicit TVitrineBandeauControleur(TComponent* AOwner);
    ~TVitrineBandeauControleur() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameBandeauClientControleurOV* FBandeau = nullptr;
};

}  // namespace vx
