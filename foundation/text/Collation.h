#pragma once
// Comparison of texts in the user's locale (the locale of the process-wide
// format settings), on ICU collators.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"

namespace vx {

enum class TOptionComparaison : std::uint8_t {
    ocIgnorerCasse,        // "a" = "A"
    ocIgnorerNonEspacants  // "e" = "é": accents and other combining marks
};
using TOptionsComparaison = EnsembleEnum<TOptionComparaison>;

// -1, 0 or 1. When an interceptor is installed (IntercepteurCompareString.h)
// it answers, in the user's locale. Otherwise: canonically equivalent texts are equal (é = e +
// U+0301). Collator strengths: tertiary without options, secondary ignoring case, primary ignoring
// accents (with the case level kept when case is not ignored). Should ICU have no collator at all,
// texts compare by code units.
int ComparerSelonLocale(StringView A, StringView B, TOptionsComparaison AOptions = {});

}  // namespace vx
