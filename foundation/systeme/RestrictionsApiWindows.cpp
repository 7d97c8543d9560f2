/*
 * Keeps one record in a function static; readers receive a reference to it, so a replacement shows
 * through references they already hold.
 */
#include "foundation/systeme/RestrictionsApiWindows.h"

namespace vx {

namespace {

TypeRestrictionsApiWindows& Enregistrement() {
    static TypeRestrictionsApiWindows restrictions = [] {
        TypeRestrictionsApiWindows r;
        r.Definies = true;
        return r;
    }();
    return restrictions;
}

}  // namespace

const TypeRestrictionsApiWindows& RestrictionsApiWindows() {
    return Enregistrement();
}

void DefinirRestrictionsApiWindows(const TypeRestrictionsApiWindows& ARestrictions) {
    TypeRestrictionsApiWindows& r = Enregistrement();
    r = ARestrictions;
    // The record given may have Definies at false.
    r.Definies = true;
}

}  // namespace vx
