/*
 * Holds the flag in a function-local static, filled from the restrictions record on first access
 * and overwritten by the setter.
 */
#include "ui/drawing/etats/RestrictionsDessin.h"

#include "foundation/systeme/RestrictionsApiWindows.h"

namespace vx {

namespace {

bool& Sans() {
    static bool LSans = RestrictionsApiWindows().SansGDIPlus;
    return LSans;
}

}  // namespace

bool SansGDIPlus() {
    return Sans();
}

void DefinirSansGDIPlus(bool ASans) {
    Sans() = ASans;
}

}  // namespace vx
