#pragma once
// The operation a record notification is about, and its word in event paths.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

enum TypeOperation : std::uint8_t {
    cNotifGenerique,
    cNotifAvantCreation,
    cNotifApresCreation,
    cNotifAvantModification,
    cNotifApresModification,
    cNotifAvantSuppression,
    cNotifApresSuppression,
};

// "NotifGenerique", "AvantCreation" ... "ApresSuppression".
inline const char16_t* NomOperation(TypeOperation AOperation) {
    static constexpr const char16_t* kNoms[] = {
        u"NotifGenerique",    u"AvantCreation",    u"ApresCreation",   u"AvantModification",
        u"ApresModification", u"AvantSuppression", u"ApresSuppression"};
    return kNoms[AOperation];
}

}  // namespace vx
