#pragma once
// The idle service that runs the controller link's tick: the machine
// registers it with the application services (dsiIdle, psiIndifferent)
// and removes it before it goes, so the service never calls a machine
// that has gone. A run of the main loop inside the tick (a wait) does not
// run it again.

#include <functional>

#include "foundation/services/ServiceVelmont.h"

namespace vx {

class TPiloteMachineAEtatsClientControleurOV : public TServiceVelmontNonReentrant {
public:
    explicit TPiloteMachineAEtatsClientControleurOV(std::function<bool()> ATick)
        : FTick(std::move(ATick)) {}
    bool Executer() override { return FTick(); }

private:
    std::function<bool()> FTick;
};

}  // namespace vx
