#pragma once
// The showcase of the web server's banner (--vitrine-serveur-http): a
// window, designed at 96 DPI, with the banner of a web server entity that
// no end point leads to and that has no Windows service: the state the
// console shows before the server's first connection ("Aucun service
// windows associé", the delete and service buttons). The delete button
// takes the focus once shown (MontrerFocus, called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameBandeauServeurHttpOV;

class TVitrineServeurHttp : public TForm {
public:
    static constexpr int kLargeur = 720;
    static constexpr int kHauteur = 120;

    explicit TVitrineServeurHttp(TComponent* AOwner);
    ~TVitrineServeurHttp() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameBandeauServeurHttpOV* FBandeau = nullptr;
};

}  // namespace vx
