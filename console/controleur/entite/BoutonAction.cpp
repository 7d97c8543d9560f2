/*
 * Ties a button to an action: the link registers as the action's client, copies its caption,
 * enabled and visible states to the button, and executes it on a click.
 */
#include "console/controleur/entite/BoutonAction.h"

#include "ui/window/controles/Bouton.h"

namespace vx {

TLienBoutonAction::TLienBoutonAction(TButton* ABouton, RefPtr<TAction> AAction)
    : FBouton(ABouton), FAction(std::move(AAction)) {
    if (!FAction) return;
    FAction->AjouterClient(this);
    FBouton->OnClick = [this](TControl*) {
        if (FAction) FAction->Execute();
    };
    Actualiser();
}

void TLienBoutonAction::Actualiser() {
    if (!FAction) return;
    // Held: an update may release the action's last other reference.
    const RefPtr<TAction> action = FAction;
    action->Update();
    // If the update led to OublierAction, FAction is null by now; ReprendreAction tests it again.
    ReprendreAction();
}

TLienBoutonAction::~TLienBoutonAction() {
    if (FAction) FAction->EnleverClient(this);
    // The click handler captures this link, and the button outlives it.
    FBouton->OnClick = nullptr;
}

void TLienBoutonAction::ReprendreAction() {
    if (!FAction) return;
    FBouton->SetCaption(FAction->GetCaption());
    FBouton->SetEnabled(FAction->GetEnabled());
    FBouton->SetVisible(FAction->GetVisible());
}

void TLienBoutonAction::OublierAction() {
    FAction = nullptr;
}

}  // namespace vx
