/*
 * Walks down a container's controls and gives each the same enabled state, recursing through the
 * static overloads; the instance method starts from its own container and then raises the event.
 */
#include "ui/controls/conteneurs/TransmetteurActivation.h"

#include <algorithm>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

void TVXTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
    TransmettreActivation(FParent, AActivation);
    // Raised once the content has been switched, so that a handler can disable some controls
    // again.
    if (AActivation) Declencher(FSurActivation, FParent);
}

void TVXTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation) {
    TransmettreActivation(AControl, AActivation, {});
}

void TVXTransmetteurActivation::TransmettreActivation(
    TControl* AControl, bool AActivation, std::span<TControl* const> AControlsAIgnorer) {
    // A null control, or one that cannot hold children, ends the walk here.
    auto* conteneur = dynamic_cast<TWinControl*>(AControl);
    if (!conteneur) return;
    // By index on the live list: a child's handler may free a sibling.
    for (int i = 0; i < conteneur->ControlCount(); ++i) {
        TControl* enfant = conteneur->Controls(i);
        if (std::ranges::find(AControlsAIgnorer, enfant) != AControlsAIgnorer.end()) continue;
        enfant->SetEnabled(AActivation);
        // Walking into such a child as well would override the state it chose for its own content.
        if (!dynamic_cast<ITransmetteurActivable*>(enfant))
            TransmettreActivation(enfant, AActivation, AControlsAIgnorer);
    }
}

}  // namespace vx
