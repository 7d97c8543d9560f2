#pragma once
// TBasicAction: a command a control can be bound to. A click on a bound
// button executes the action instead of the button's own OnClick; an action
// that is not enabled does nothing.
//
//   auto* enregistrer = new TBasicAction(Forme);
//   enregistrer->OnExecute = [](TBasicAction*) { Enregistrer(); };
//   Bouton->SetAction(enregistrer);
//
// An action freed before its controls is forgotten by them (free
// notification). UI thread only, like the controls.

#include <functional>

#include "ui/window/controles/Composant.h"

namespace vx {

class TBasicAction;
using TActionEvent = std::function<void(TBasicAction* ASender)>;

class TBasicAction : public TComponent {
public:
    using TComponent::TComponent;

    bool Enabled = true;
    TActionEvent OnExecute;

    // Runs OnExecute when enabled and assigned; True when it ran. What the
    // handler raises goes on to the caller.
    virtual bool Execute() {
        if (!Enabled || !OnExecute) return false;
        Declencher(OnExecute, this);
        return true;
    }
};

}  // namespace vx
