#pragma once
// What the main loop offers to code that must react, on the main thread,
// when a descriptor of the system (a socket) becomes readable or writable.
// An error or the end of the connection on a descriptor counts as both: the
// handlers learn of it by their next call on the descriptor. The loop of
// the application (the window layer's, or the small loop of programs
// without windows) implements it and hands it to such code.

#include <functional>

#include "foundation/core/Interface.h"
#include "platform/handles/Handle.h"

namespace vx {

class ISurveillanceDescripteurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{44213B52-73FE-4E19-9066-753E2F79A3D1}");

    // From now on, calls ALecturePossible on the main thread each time the
    // descriptor is readable.
    virtual void Surveiller(plateforme::THandle ADescripteur,
                            std::function<void()> ALecturePossible) = 0;
    // Stops watching; the function given is not called any more after this.
    virtual void RetirerSurveillance(plateforme::THandle ADescripteur) = 0;

    // From now on, calls AEcriturePossible on the main thread each time the
    // descriptor can be written to (for a socket: its connection completed
    // or failed, or its send buffer has room). A writable descriptor stays
    // so: watch it only while there is something to write.
    virtual void SurveillerEcriture(plateforme::THandle ADescripteur,
                                    std::function<void()> AEcriturePossible) = 0;
    virtual void RetirerSurveillanceEcriture(plateforme::THandle ADescripteur) = 0;
};

}  // namespace vx
