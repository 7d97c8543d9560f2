#pragma once
// What the connection-settings tabs work on: the views of a connection
// (console/controleur/entite/I_GestionConnexionServeur.h, with the
// controller entity) and the reading of a web server's publication state.
// UI thread only.

#include "console/controleur/entite/I_GestionConnexionServeur.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// Whether a web server currently publishes.
class IConsultationEtatPublicationClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{621F447A-0A02-4DB9-A607-B6ADE146E195}");

    virtual bool EstPublie() = 0;

protected:
    ~IConsultationEtatPublicationClient() = default;
};

}  // namespace vx
