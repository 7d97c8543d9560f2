#include "invocation/interlocuteur/ServicesIntegres.h"

#include <utility>

namespace vx {

namespace {

TCreationServicesIntegres gCreation = nullptr;

}  // namespace

TCreationServicesIntegres DefinirCreationServicesIntegres(TCreationServicesIntegres ACreation) {
    return std::exchange(gCreation, ACreation);
}

TCreationServicesIntegres CreationServicesIntegres() {
    return gCreation;
}

}  // namespace vx
