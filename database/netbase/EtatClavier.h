#pragma once
// The state of the modifier keys that change how a base is read (Shift: a
// debug read; Control: a verification). Headless programs and tests have no
// keyboard: the default answers False. The window layer installs its own
// at start-up.

#include "foundation/core/Interface.h"

namespace vx {

class IEtatClavier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5A92D1C6-7E34-4B08-B6F1-28C0A9E47D35}");
    virtual bool ShiftEnfonce() = 0;
    virtual bool ControleEnfonce() = 0;
};

namespace EtatClavier {

// The one in force (never nil).
IEtatClavier& Courant();
// Nil puts the default back.
void Installer(RefPtr<IEtatClavier> AEtat);

}  // namespace EtatClavier

}  // namespace vx
