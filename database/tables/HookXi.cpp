/*
 * Builds an index's display text, which a derived index can prefix.
 */
#include "database/tables/HookXi.h"

namespace vx {

String TIndexXi::ToString() const {
    return FTexteComparateur.empty() ? ClassName() : ClassName() + u" " + FTexteComparateur;
}

}  // namespace vx
