#pragma once
// The signalled server of the product: its sessions are those of the
// administrators of the server's users database, when the entity carries
// the users-base extension, and the anonymous administrator's of a local
// pipe.

#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

// The class name of the users-base extension of a server entity (made by
// the users' screens, a layer this one does not link).
inline constexpr char16_t kClasseExtensionBaseUtilisateurs[] = u"TGestionASBaseUTI";

class TGestionServeurAdministreSignaleOV : public TGestionServeurAdministreSignale {
public:
    using TGestionServeurAdministreSignale::TGestionServeurAdministreSignale;

    // The administrative identity factory and filler over the extension's
    // users database (when there is one), then the anonymous
    // administrator's.
    void InitialiserSessions() override;
};

}  // namespace vx
