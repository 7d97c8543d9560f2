#pragma once
// The console lock as a server's connection events drive it: a server
// whose peer connects must be logged into again, and one whose peer is
// gone has nothing left to lock. The console's lock (TVerrouillageAdminAS,
// with the registry of servers) implements it beside
// IVerrouillageAdministrationAuthentification.

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TEntiteAdministrable;

class IVerrouillageAdminAS : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B3D1402D-C9BE-4E7F-8A4A-C35CD952F8C2}");
    // Sets that entity's need of authentication; the lock's subscribers
    // hear of AVerrouille only when the entity is the one displayed.
    virtual void DefinirVerrouillageEntite(TEntiteAdministrable* AEntite, bool AVerrouille) = 0;
    // Whether the console displays that entity: a server locks or unlocks
    // the console's state only then, else its own flag alone.
    virtual bool EstEntiteAffichee(TEntiteAdministrable* AEntite) = 0;

protected:
    ~IVerrouillageAdminAS() = default;
};

}  // namespace vx
