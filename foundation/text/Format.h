#pragma once
// The positional Format of the run time, with which every message text of
// the system is written:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// index, width and precision may be "*" (taken from the next argument).
// Types: d (integer; precision = minimum digits), u (unsigned), x
// (hexadecimal, upper case), e, f, g, n, m (reals), s (text; precision =
// maximum length), p (pointer). "%%" writes "%". An index moves the argument
// cursor: "%1:s %s" writes arguments 1 and 2.

#include "foundation/core/ArgFormat.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

// Raises EConvertError when a specifier is malformed, an argument is missing
// or an argument does not fit its specifier.
String Format(StringView AFormat, ArgsFormat AArgs);
String Format(StringView AFormat, ArgsFormat AArgs, const TFormatSettings& AParametres);

}  // namespace vx
