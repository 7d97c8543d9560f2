#pragma once
// TForwardNotifyEvent: a component that holds a function where a notify
// event is expected, so that a screen can give a lambda of its own to an
// event of a control. The component is owned by the given owner and goes
// with it, and the function with it:
//
//   bouton->OnClick = TForwardNotifyEvent::CreerNotifyEvent(fiche, [n](TControl*) { ... });
//
// The event returned holds the function weakly: called after the owner
// went, it does nothing (rather than reach a freed component).

#include <functional>
#include <memory>

#include "ui/window/controles/Composant.h"
#include "ui/window/controles/Controle.h"

namespace vx {

using TProcNotify = std::function<void(TControl* ASender)>;

class TForwardNotifyEvent : public TComponent {
public:
    TForwardNotifyEvent(TComponent* AOwner, TProcNotify AProc);

    // The function, called with the sender.
    void Declencher(TControl* ASender);

    // A component of AOwner holding AProc, and an event that calls it
    // (without an owner, AProc itself).
    static TNotifyEvent CreerNotifyEvent(TComponent* AOwner, TProcNotify AProc);

private:
    std::shared_ptr<TProcNotify> FProc;
};

}  // namespace vx
