#pragma once
// Fresh GUID texts, for names that must not collide (probe files, entries).

#include "foundation/core/Types.h"

namespace vx {

class TVXFactoryGUID {
public:
    TVXFactoryGUID() = delete;
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters, upper case.
    static String CreateGUID();
};

}  // namespace vx
