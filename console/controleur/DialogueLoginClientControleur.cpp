/*
 * Makes the login dialog when it is first needed and forgets it when its owner frees it. FDialogue
 * is thus either null or a live dialog, which is what the methods test before using it.
 */
#include "console/controleur/DialogueLoginClientControleur.h"

#include "ui/forms/fiches/VXForm.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TDialogueLoginClientControleur::TDialogueLoginClientControleur(
    RefPtr<IGestionVerificationMDPReseau> AVerificateur)
    : TComponent(nullptr), FVerificateur(std::move(AVerificateur)) {}

TDialogueLoginClientControleur::~TDialogueLoginClientControleur() {
    if (!FDialogue) return;
    // Taken off first, so that the delete below does not notify an object that is itself being
    // destroyed.
    FDialogue->RemoveFreeNotification(this);
    FDialogue->SetGestionVerificationMDP(nullptr);
    FDialogue->Hide();
    if (FPossede) delete FDialogue;
}

void TDialogueLoginClientControleur::Afficher(bool AAfficher, bool AAutoriserSaisie) {
    if (!FDialogue) {
        if (!AAfficher) return;
        TCustomForm* principale = FormePrincipale();
        FDialogue = CreerVXForm<TDlgVerificationMDP>(principale, 1);
        // Worked out again for each dialog made, since the main window may exist at one showing
        // and not at another.
        FPossede = principale == nullptr;
        FDialogue->SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_Connexion));
        FDialogue->SetGestionVerificationMDP(FVerificateur);
        FDialogue->FreeNotification(this);
    }
    if (AAutoriserSaisie) FDialogue->AutoriserSaisie();
    if (AAfficher) {
        FDialogue->Show();
        FDialogue->BringToFront();
    } else {
        FDialogue->Hide();
    }
    if (!AAutoriserSaisie) FDialogue->InterdireSaisie();
}

void TDialogueLoginClientControleur::Notification(TComponent* AComponent, TOperation AOperation) {
    TComponent::Notification(AComponent, AOperation);
    // The next Afficher that shows will make a new dialog.
    if (AOperation == opRemove && AComponent == FDialogue) FDialogue = nullptr;
}

}  // namespace vx
