#pragma once
// The number of a list item written in one of three styles.

#include "foundation/core/Types.h"

namespace vx {

enum TypeNumerotation { n123, nABC, NRoman };

class TNumerotation {
public:
    TNumerotation() = delete;

    // n123: decimal digits ("-5" for -5).
    // nABC: bijective base 26 over "A".."Z" (1 A, 26 Z, 27 AA, 703 AAA);
    //       0 and negative values give an empty text.
    // NRoman: capital Roman numerals (4 IV, 49 XLIX, 999 CMXCIX); 0 and
    //       negative values give an empty text, thousands are repeated "M".
    static String IntToTypeNumerotation(int AValue, TypeNumerotation AFormat);
};

}  // namespace vx
