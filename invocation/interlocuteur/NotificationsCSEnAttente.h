#pragma once
// Client/server notifications a remote representation received before its
// proxies were active: executed in arrival order once they are.

#include <cstdint>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

struct TypeNotificationCSEnAttente {
    TGUID GuidService;
    std::int32_t IndiceMethode = 0;
    Octets Parametres;
    Octets DonneesAnnexes;
    std::int32_t Autorisations = 0;
};

using TypeNotificationsCSEnAttente = std::vector<TypeNotificationCSEnAttente>;

}  // namespace vx
