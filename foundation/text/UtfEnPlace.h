#pragma once
// The UTF-8 to UTF-16 conversion of Utf.h written into the caller's buffer,
// for a text that must stay in storage the caller owns and wipes (a clear
// login on its way to a sort key).

#include <cstddef>

#include "foundation/core/Types.h"

namespace vx {

// ADestination has room for ATaille code units (no form gives more units
// than bytes); answers the units written. Ill-formed sequences become
// U+FFFD, as in Utf8VersUtf16.
std::size_t EcrireUtf16DepuisUtf8(const Octet* AOctets, std::size_t ATaille, Char* ADestination);

}  // namespace vx
