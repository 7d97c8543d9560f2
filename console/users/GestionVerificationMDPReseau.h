#pragma once
// IGestionVerificationMDPReseau: what drives the login dialog when it
// stays open beside a connection that verifies the typed login on the
// network (TDlgVerificationMDP, modeless use). The dialog asks it for the
// values to show each time it is shown, hands it what was typed on OK,
// and tells it when the user gives up (Cancel or the window closed).
//
// Every call comes from the UI thread, while the dialog is shown. The
// checker answers VerifierLoginEtMotDePasse later: it allows input again
// (TDlgVerificationMDP::AutoriserSaisie) or hides the dialog.

#include "foundation/core/Interface.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

class IGestionVerificationMDPReseau : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1D6C550C-8928-4598-B8A1-CF910CAD8203}");

    // The window title (empty keeps the dialog's caption), the login to
    // preset, and whether the user may change it.
    virtual void GetInfosConnexion(String& ATitre, TypeLoginChiffre& ALogin,
                                   bool& ALoginModifiable) = 0;
    // Starts the verification of the typed values (as typed, not trimmed).
    virtual void VerifierLoginEtMotDePasse(const TypeLoginChiffre& ALogin,
                                           const TypeMotDePasseChiffre& AMotDePasse) = 0;
    virtual void AbandonnerConnexion() = 0;
};

}  // namespace vx
