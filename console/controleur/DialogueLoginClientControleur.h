#pragma once
// The login dialog of the controller link, non-modal: made on first
// showing (caption "Connexion", skin 1) with the application's main window
// as owner, which frees it; with no main window this holder owns it. The
// holder follows the dialog's life (free notification), so that a dialog
// its owner freed is never touched again, and at its own end takes its
// checker back and hides it.

#include "console/users/FicheVerificationMDP.h"
#include "ui/window/controles/Composant.h"

namespace vx {

class TDialogueLoginClientControleur : public TComponent {
public:
    // AVerificateur is attached to the dialog when it is made.
    explicit TDialogueLoginClientControleur(RefPtr<IGestionVerificationMDPReseau> AVerificateur);
    ~TDialogueLoginClientControleur() override;

    // AAutoriserSaisie allows input first; AAfficher shows the dialog and
    // brings it to the front, else hides it; without AAutoriserSaisie input
    // is forbidden last. Hiding a dialog never made makes none.
    void Afficher(bool AAfficher, bool AAutoriserSaisie);
    // Nil before the first showing, or once its owner freed it.
    TDlgVerificationMDP* Dialogue() const { return FDialogue; }

protected:
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    RefPtr<IGestionVerificationMDPReseau> FVerificateur;
    TDlgVerificationMDP* FDialogue = nullptr;
    bool FPossede = false;
};

}  // namespace vx
