#pragma once
// The maker's own mail domains, each written "@" + domain: mails sent from
// one of them may only go to addresses of these domains unless the user
// agrees. Project values, the default of the guard factory's setting.
#include <vector>

#include "foundation/core/Types.h"

namespace vx::DomainesVelmont {

inline std::vector<String> ParDefaut() {
    return {u"@velmont.example", u"@velmont-education.example", u"@assistance.velmont.example",
            u"@velmont-services.example"};
}

}  // namespace vx::DomainesVelmont
