/*
 * Refuses reading back by default, leaving the value untouched.
 */
#include "serialisation/attributs/StringReprDecl.h"

namespace vx {

bool TStringReprDecl::FromStrinRepr(void*, StringView) const {
    return false;
}

}  // namespace vx
