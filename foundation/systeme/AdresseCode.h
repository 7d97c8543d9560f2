#pragma once
// Code addresses as text for error reports: "<module file>+<offset>".

#include "foundation/core/Types.h"

namespace vx {

// The file of the module that holds AAdresse, "+" and the offset from the
// module's load address in upper-case hexadecimal without leading zeros;
// for an address in no module, the address in 16 hexadecimal digits when
// AHexaSiInconnu, else an empty text.
String AdresseCodeEnTexte(const void* AAdresse, bool AHexaSiInconnu);

// The same for the address at which the exception being handled was
// raised. C++ exceptions do not carry that address: the text is the
// fallback for an unknown address.
String AdresseExceptionEnTexte(bool AHexaSiInconnu);

}  // namespace vx
