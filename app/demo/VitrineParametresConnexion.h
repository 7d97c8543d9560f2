#pragma once
// The showcase of the two connection-settings tabs
// (--vitrine-parametres-connexion): a window, designed at 96 DPI, with the
// controller entity's tab on the left, over a settings file of a temporary
// folder (the controller chosen, its address filled in), and a secondary
// server's tab on the right, its server looking for its controller (the
// gauge turning, the fields disabled). The controller's connect button
// takes the focus once shown (MontrerFocus, called by the capture).
//
// Nothing is dialled: the controller entity stays idle, and the secondary
// server's settings are the showcase's own.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TControl;

class TVitrineParametresConnexion : public TForm {
public:
    static constexpr int kLargeur = 1140;
    static constexpr int kHauteur = 500;

    explicit TVitrineParametresConnexion(TComponent* AOwner);
    ~TVitrineParametresConnexion() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    std::unique_ptr<TControl> FCadreControleur;
    std::unique_ptr<TControl> FCadreServeur;
};

}  // namespace vx
