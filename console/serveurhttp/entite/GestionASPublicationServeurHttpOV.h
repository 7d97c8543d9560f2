#pragma once
// The web server's publication extension: the server is read again only
// while it is connected to the controller or publishing (states 4 to 6);
// otherwise what was last read stays. The state itself reads Publie, so a
// running publication keeps being refreshed.

#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"

namespace vx {

class TGestionServeurAdministreServeurHttpOV;

class TGestionASPublicationServeurHttpOV : public TGestionASPublicationServeurHttp {
public:
    TGestionASPublicationServeurHttpOV(TGestionServeurAdministreServeurHttpOV& AEntite,
                                       String ANomOnglet);

    void Actualiser() override;

private:
    // The owner: the extension goes with it.
    TGestionServeurAdministreServeurHttpOV& FServeurHttp;
};

}  // namespace vx
