#pragma once
// The showcase of the web server's "Connexion des internautes" page
// (--vitrine-adresse-connexion): a window, designed at 96 DPI, holding the
// page of a web server entity that no end point leads to (nothing read
// yet: no optional space, every name empty, so every address the bare
// base). The first "Personnaliser" box takes the focus once shown
// (MontrerFocus, called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameAS_ParametresAdresseConnexion;

class TVitrineAdresseConnexion : public TForm {
public:
    static constexpr int kLargeur = 840;
    static constexpr int kHauteur = 420;

    explicit TVitrineAdresseConnexion(TComponent* AOwner);
    ~TVitrineAdresseConnexion() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameAS_ParametresAdresseConnexion* FFrame = nullptr;
};

}  // namespace vx
