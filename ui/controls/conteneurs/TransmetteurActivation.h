#pragma once
// The activation relay of skinned containers: disabling a container
// disables every control inside it, and enabling it enables them again,
// but for the controls the caller names. A child container that exposes
// ITransmetteurActivable is switched but not walked into: its own Enabled
// change makes it pass the activation on to its content.
//
// Containers own a TVXTransmetteurActivation, call its
// MAJActivationDesDescandants when their Enabled changes, and implement
// ITransmetteurActivable by delegating to it.

#include <span>

#include "foundation/core/Guid.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class ITransmetteurActivable {
public:
    static constexpr TGUID IID = Guid("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
    virtual TNotifyEvent GetSurActivation() = 0;
    virtual void SetSurActivation(TNotifyEvent AEvenement) = 0;
    virtual void MAJActivationDesDescandants(bool AActivation) = 0;

protected:
    ~ITransmetteurActivable() = default;
};

class TVXTransmetteurActivation {
public:
    // AParent: the container whose content is switched (not owned).
    explicit TVXTransmetteurActivation(TControl* AParent) : FParent(AParent) {}
    ~TVXTransmetteurActivation() { FParent = nullptr; }
    TVXTransmetteurActivation(const TVXTransmetteurActivation&) = delete;
    TVXTransmetteurActivation& operator=(const TVXTransmetteurActivation&) = delete;

    TNotifyEvent GetSurActivationB() const { return FSurActivation; }
    void SetSurActivationB(TNotifyEvent AEvenement) { FSurActivation = std::move(AEvenement); }

    // Switches the content; after enabling, SurActivation(parent).
    void MAJActivationDesDescandants(bool AActivation);

    static void TransmettreActivation(TControl* AControl, bool AActivation);
    // The children of AControl (and theirs, down to the containers that
    // relay themselves) take AActivation; the controls of AControlsAIgnorer
    // keep their state and are not walked.
    static void TransmettreActivation(TControl* AControl, bool AActivation,
                                      std::span<TControl* const> AControlsAIgnorer);

private:
    TControl* FParent;
    TNotifyEvent FSurActivation;
};

}  // namespace vx
