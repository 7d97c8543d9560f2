#include "invocation/interlocuteur/ServicesIntegres.h"

#include <utility>

#include "invocation/servicesintegres/CreationServicesIntegres.h"
#include "invocation/servicesintegres/ServiceGestionProxies.h"

namespace vx {

namespace {

TCreationServicesIntegres gCreation = &CreerServicesIntegres;
TControleAccesService gControle = &ServiceAccordeAuDemandeur;

}  // namespace

TCreationServicesIntegres DefinirCreationServicesIntegres(TCreationServicesIntegres ACreation) {
    return std::exchange(gCreation, ACreation);
}

TCreationServicesIntegres CreationServicesIntegres() {
    return gCreation;
}

TControleAccesService DefinirControleAccesService(TControleAccesService AControle) {
    return std::exchange(gControle, AControle);
}

TControleAccesService ControleAccesService() {
    return gControle;
}

}  // namespace vx
