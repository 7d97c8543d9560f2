#pragma once
// The console's way to a web server's displays for information panels:
// asks the server's IServiceASPanneauxLumineux for them each time, keeping
// nothing. An extension of its entity, which owns it, registered under
// this class and with no refresh of its own. UI thread only.

#include "application/administration/ServiceASPanneauxLumineux.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TGestionASPanneauxLumineux : public TObjetInterfacable {
    VX_CLASSE(TGestionASPanneauxLumineux, TObjetInterfacable)

public:
    // Registers itself with AEntite.
    explicit TGestionASPanneauxLumineux(TGestionServeurAdministre& AEntite);

    // The displays, in the server's order. Without the service the
    // lookup's "Service non recensé" reaches the caller; a failure of the
    // call is shown in an error box and gives none.
    TypeTableauInfosPanneauxLumineux GetInfos();

    TGestionServeurAdministre& Entite() const { return FEntite; }

private:
    // The owner: the extension goes with it.
    TGestionServeurAdministre& FEntite;
};

// Has every web-server entity made from now on create its extension, at its
// place among the entity's extensions (start-up).
void InscrirePanneauxLumineuxServeurHttp();

}  // namespace vx
