#pragma once
// ITaskbarNotifications: what the application's main form may show on the
// task bar while a box is open (a progress, a question, an information).
// Optional: boxes call it only when the main form has it, and no window of
// this system has it yet, so the calls have no effect here.

#include "foundation/core/Guid.h"

namespace vx {

class TCustomForm;

// Found on the main form with dynamic_cast, as the forms' other interfaces.
class ITaskbarNotifications {
public:
    static constexpr TGUID IID = Guid("{44A8167E-87B8-4754-BE3A-DF2F783252F7}");
    virtual void DebutProgressionInfinie() = 0;
    virtual void DebutProgression() = 0;
    virtual void SignalerConfirmation() = 0;
    virtual void SignalerInformation() = 0;
    virtual void FinSignalement() = 0;
    virtual void SetMaximumProgression(int AValeur) = 0;
    virtual void SetPositionProgression(int AValeur) = 0;

protected:
    ~ITaskbarNotifications() = default;
};

// The main form's notifications; nullptr when there is no main form or it
// has none.
ITaskbarNotifications* NotificationsBarreDesTaches();

}  // namespace vx
