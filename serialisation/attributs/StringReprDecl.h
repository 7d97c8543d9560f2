#pragma once
// A text form declared for a type: how a value of the type is shown (and,
// when the type offers it, read back from its text). A type names its text
// form class in its DefaultStringRepr attribute.

#include "foundation/core/Types.h"

namespace vx {

class TStringReprDecl {
public:
    virtual ~TStringReprDecl() = default;
    // The text of the value at AContenu.
    virtual String ToStringRepr(const void* AContenu) const = 0;
    // Reads ARepr into the value at AContenu; False when the text form
    // cannot be read back (the base reads nothing).
    virtual bool FromStrinRepr(void* AContenu, StringView ARepr) const;
};
using TClassStringReprDecl = const TStringReprDecl*;

}  // namespace vx
