#include "ui/listviews/evenements/ForwardNotifyEvent.h"

#include <utility>

namespace vx {

TForwardNotifyEvent::TForwardNotifyEvent(TComponent* AOwner, TProcNotify AProc)
    : TComponent(AOwner), FProc(std::make_shared<TProcNotify>(std::move(AProc))) {}

void TForwardNotifyEvent::Declencher(TControl* ASender) {
    // Held for the call: the function may free its own component.
    const std::shared_ptr<TProcNotify> proc = FProc;
    if (*proc) (*proc)(ASender);
}

TNotifyEvent TForwardNotifyEvent::CreerNotifyEvent(TComponent* AOwner, TProcNotify AProc) {
    // Without an owner nobody would free a component: the event keeps the
    // function itself.
    if (!AOwner) return AProc;
    auto* composant = new TForwardNotifyEvent(AOwner, std::move(AProc));
    return [proc = std::weak_ptr<TProcNotify>(composant->FProc)](TControl* ASender) {
        if (const std::shared_ptr<TProcNotify> p = proc.lock())
            if (*p) (*p)(ASender);
    };
}

}  // namespace vx
