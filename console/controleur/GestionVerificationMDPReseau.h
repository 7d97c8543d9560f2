#pragma once
// TGestionVerificationMDPReseau: the checker the login dialog of the
// controller link holds. It forwards the dialog's three calls to the state
// machine, which it does not hold counted: the dialog may outlive the
// machine (its owner is the main window), and a counted machine would
// never go while its dialog lives. The machine detaches it before it goes;
// a detached checker does nothing.

#include "console/users/GestionVerificationMDPReseau.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TGestionVerificationMDPReseau
    : public Implements<TObjetInterfacable, IGestionVerificationMDPReseau> {
public:
    explicit TGestionVerificationMDPReseau(IGestionVerificationMDPReseau* AMachine)
        : FMachine(AMachine) {}

    void GetInfosConnexion(String& ATitre, TypeLoginChiffre& ALogin,
                           bool& ALoginModifiable) override {
        if (FMachine) FMachine->GetInfosConnexion(ATitre, ALogin, ALoginModifiable);
    }
    void VerifierLoginEtMotDePasse(const TypeLoginChiffre& ALogin,
                                   const TypeMotDePasseChiffre& AMotDePasse) override {
        if (FMachine) FMachine->VerifierLoginEtMotDePasse(ALogin, AMotDePasse);
    }
    void AbandonnerConnexion() override {
        if (FMachine) FMachine->AbandonnerConnexion();
    }

    void Detacher() { FMachine = nullptr; }

private:
    IGestionVerificationMDPReseau* FMachine;  // not counted
};

}  // namespace vx
