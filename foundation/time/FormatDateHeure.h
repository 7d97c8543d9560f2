#pragma once
// Date-times written with the run time's format letters:
//   d dd       day (1 or 2 digits)    ddd dddd  short / long day name
//   ddddd dddddd  short / long date format of the settings
//   m mm       month, or minutes right after an hour
//   mmm mmmm   short / long month name
//   yy yyyy    two- / four-digit year
//   h hh  n nn  s ss  z zzz   hours, minutes, seconds, milliseconds
//   /  :       the settings' date and time separators
//   '...' "..."  literal text
// Letters are read without regard to case; any other character is copied.

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

String FormaterDateHeure(StringView AFormat, TDateTime AValeur, const TFormatSettings& AParametres);
String FormaterDateHeure(StringView AFormat, TDateTime AValeur);

}  // namespace vx
