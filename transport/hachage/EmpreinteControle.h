#pragma once
// The control digest that proves to the sign-in gateway of the mail
// accounts that a request was built by this system: SHA-256 of
// AUrl + "|" + AParametre + K, in upper-case hexadecimal (64 digits). K is
// the 20-character constant shared with the gateway
// (ConstanteControlePasserelle, ConstantesChiffrement.h).

#include "foundation/core/Types.h"

namespace vx {

String EmpreinteControle(StringView AUrl, StringView AParametre);

}  // namespace vx
