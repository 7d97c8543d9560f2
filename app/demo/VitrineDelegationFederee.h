#pragma once
// The showcase of the web server's SAML and WS-Federation edit windows
// (--vitrine-delegation-federee), designed at 96 DPI: the SAML window of a
// configuration whose provider the server reached (its login address, the
// identification button and "Valider" usable), the WS-Federation window of
// one whose check failed (the server's reason under the error, the forced
// entity identifier offered), and the two identification frames below
// them (a unique identifier no longer offered, kept and said so). The
// windows are embedded; no server is reached.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameParametresClientSaml;
class TFrameParametresClientWsFed;

class TVitrineDelegationFederee : public TForm {
public:
    static constexpr int kLargeur = 1250;
    static constexpr int kHauteur = 760;

    explicit TVitrineDelegationFederee(TComponent* AOwner);
    ~TVitrineDelegationFederee() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameParametresClientSaml* FSaml = nullptr;
    TFrameParametresClientWsFed* FWsFed = nullptr;
};

}  // namespace vx
