#pragma once
// Whether a web server publishes, for the connection-settings tab (which
// may not disconnect a publishing server): the Publie flag its publication
// extension last read; False without the extension.

#include "console/connexion/I_GestionConnexionControleurOuServeur.h"

namespace vx {

class TEntiteAdministrable;

class TConsultationEtatPublicationClientASServeurHttp
    : public Implements<TObjetInterfacable, IConsultationEtatPublicationClient> {
public:
    // AEntite is not held: its tab's factory holds this object, and the
    // entity owns its tabs.
    explicit TConsultationEtatPublicationClientASServeurHttp(TEntiteAdministrable* AEntite)
        : FEntite(AEntite) {}

    bool EstPublie() override;

private:
    TEntiteAdministrable* FEntite;
};

}  // namespace vx
