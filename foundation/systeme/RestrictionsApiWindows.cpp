#include "foundation/systeme/RestrictionsApiWindows.h"

namespace vx {

const TypeRestrictionsApiWindows& RestrictionsApiWindows() {
    static const TypeRestrictionsApiWindows restrictions = [] {
        TypeRestrictionsApiWindows r;
        r.Definies = true;
        return r;
    }();
    return restrictions;
}

}  // namespace vx
