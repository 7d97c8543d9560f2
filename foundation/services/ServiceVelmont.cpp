#include "foundation/services/ServiceVelmont.h"

namespace vx {

bool TServiceVelmontNonReentrant::Entrer() {
    if (FCompteurEntrees != 0) return false;
    FCompteurEntrees = 1;
    return true;
}

}  // namespace vx
