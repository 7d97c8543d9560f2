#include "foundation/paths/VXFactoryGUID.h"

#include "foundation/core/Guid.h"

namespace vx {

String TVXFactoryGUID::CreateGUID() {
    return GuidEnTexte(NouveauGuid());
}

}  // namespace vx
