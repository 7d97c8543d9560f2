#pragma once
// A record declared in C++, named by the generator's sample copies: the
// declarations do not know its fields.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

struct TypeAdresseSaisie {
    String Ville;
    String Pays;
    std::int32_t CodePostal = 0;
    // No field of the declared address stands for it: copies leave it.
    String Complement;
};

}  // namespace vx
