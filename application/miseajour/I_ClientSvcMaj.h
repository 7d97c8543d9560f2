#pragma once
// What the console asks of its own update-service client when a server it
// administers from a distance is newer than itself: the version the
// client knows, setting of a version, and the proposal to update the
// console to it. The client itself comes with the update service's
// screens; until then a console has none and passes nil.

#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/versions/Version.h"

namespace vx {

class IClientSvcMajSecondaire : public IInterface {
public:
    // This project's own GUID: the interface is internal to a process.
    static constexpr TGUID IID = Guid("{C082FC95-59FE-437C-8CD9-1DE78707117F}");
    virtual TypeVersion GetVersion() = 0;
    virtual void SetVersion(const TypeVersion& AVersion) = 0;
    // AAccepte: whether the server that asked for it was accepted;
    // AInteractif: the user is asked.
    virtual void ProposerMiseAJour(const TypeVersion& AVersion, bool AAccepte,
                                   bool AInteractif) = 0;

protected:
    ~IClientSvcMajSecondaire() = default;
};

}  // namespace vx
