#pragma once
// Reading back the date and time texts the field descriptions write
// ("29/12/2026", "29/12/2026 14:05:00", "14:05"), in the user's format
// settings: the day, month and year in the order of the short date format,
// separated by its date separator; hours, minutes and optional seconds by
// its time separator.

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx::LectureDateHeure {

// A date, a date and a time, or a time alone (day 0); False, with
// AValeur 0, for anything else (an empty text included).
bool LireDateHeure(StringView ATexte, const TFormatSettings& AParametres, TDateTime& AValeur);
// With the process-wide settings; 0 when the text is not a date-time.
TDateTime DateHeureOuZero(StringView ATexte);

}  // namespace vx::LectureDateHeure
