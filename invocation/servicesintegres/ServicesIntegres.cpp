#include "invocation/interlocuteur/ServicesIntegres.h"

#include <utility>

#include "invocation/servicesintegres/CreationServicesIntegres.h"

namespace vx {

namespace {

TCreationServicesIntegres gCreation = &CreerServicesIntegres;

}  // namespace

TCreationServicesIntegres DefinirCreationServicesIntegres(TCreationServicesIntegres ACreation) {
    return std::exchange(gCreation, ACreation);
}

TCreationServicesIntegres CreationServicesIntegres() {
    return gCreation;
}

}  // namespace vx
