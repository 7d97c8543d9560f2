#pragma once
// The showcases of the delegation screens, designed at 96 DPI, over a web
// server held in memory (its delegation and publication services answer
// from fixed records): --vitrine-delegation the tab "Déléguer
// l'authentification" with one CAS and one SAML configuration, the
// teachers' space on SAML; --vitrine-delegation-cas the CAS edit window of
// that CAS configuration; --vitrine-identification-cas its identification
// dialog. The windows are embedded in the showcase's form; MontrerFocus
// (called by the capture) focuses the first field.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFicheAS_ConfigClientCasOV;
class TFrameDelegationAuthentificationHttpOV;
class TFrameParametresClientCasHttpOV;

class TVitrineDelegation : public TForm {
public:
    static constexpr int kLargeur = 720;
    static constexpr int kHauteur = 560;

    explicit TVitrineDelegation(TComponent* AOwner);
    ~TVitrineDelegation() override;
    void MontrerFocus();

    struct Donnees;

private:
    std::unique_ptr<Donnees> FDonnees;
    TFrameDelegationAuthentificationHttpOV* FFrame = nullptr;
};

class TVitrineDelegationCas : public TForm {
public:
    static constexpr int kLargeur = 620;
    static constexpr int kHauteur = 380;

    explicit TVitrineDelegationCas(TComponent* AOwner);
    ~TVitrineDelegationCas() override;
    void MontrerFocus();

private:
    std::unique_ptr<TVitrineDelegation::Donnees> FDonnees;
    TFrameParametresClientCasHttpOV* FFenetre = nullptr;
};

class TVitrineIdentificationCas : public TForm {
public:
    static constexpr int kLargeur = 640;
    static constexpr int kHauteur = 420;

    explicit TVitrineIdentificationCas(TComponent* AOwner);
    ~TVitrineIdentificationCas() override;
    void MontrerFocus();

private:
    TFicheAS_ConfigClientCasOV* FFiche = nullptr;
};

}  // namespace vx
