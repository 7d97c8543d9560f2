#pragma once
// A button that shows an action as a menu item does: the action's caption,
// enabled and visible state, followed as they change; a click executes the
// action. Buttons of the window layer bind only its plain commands, and
// the console's connect action is a shared one.

#include "ui/window/actions/Actions.h"

namespace vx {

class TButton;

class TLienBoutonAction : public IClientAction {
public:
    // Neither is owned; the button must outlive the link.
    TLienBoutonAction(TButton* ABouton, RefPtr<TAction> AAction);
    ~TLienBoutonAction();
    TLienBoutonAction(const TLienBoutonAction&) = delete;
    TLienBoutonAction& operator=(const TLienBoutonAction&) = delete;

    // Asks the action to update itself (its OnUpdate sets its caption and
    // state), which the button then shows. An action whose caption comes
    // only from its update would otherwise leave the button blank.
    void Actualiser();
    void ReprendreAction() override;
    void OublierAction() override;
    TAction* Action() const { return FAction.get(); }

private:
    TButton* FBouton;
    RefPtr<TAction> FAction;
};

}  // namespace vx
