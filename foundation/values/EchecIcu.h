#pragma once
// The failure test of ICU status codes.

namespace vx {

// True for an error: ICU status codes above 0. Zero is success and negative
// codes are warnings.
constexpr bool EchecIcu(int ACodeIcu) {
    return ACodeIcu > 0;
}

}  // namespace vx
