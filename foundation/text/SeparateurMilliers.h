#pragma once
// Integers written with the thousands separator of the process-wide format
// settings: 1234567 -> "1 234 567" with a blank separator.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

// A negative value is "-" followed by its magnitude; the most negative value
// is written with its true magnitude ("-9 223 372 036 854 775 808").
String FormaterAvecSeparateurMilliers(std::int64_t AValeur);

}  // namespace vx
