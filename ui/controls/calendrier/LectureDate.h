#pragma once
// Reading a typed date by the display format of a date field ("dd/mm/yyyy",
// "yyyy/mm/dd", "mm/dd/yyyy"): three numbers separated by the locale's date
// separator, in the order of the format's letters. A year of one or two
// digits is taken in the hundred years around the current one, as the
// platform reads short years. Nothing is brought into range: "31/02/2024"
// does not read.

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx::LectureDate {

// False when the text is not three numbers in the format's order or not a
// day of the calendar.
bool LireDate(StringView ATexte, StringView AFormat, const TFormatSettings& AParametres,
              TDateTime& ADate);

// The year as typed: the four characters at the place of the format's "y",
// trimmed ("20" while its last two digits are still to come).
String PartieAnnee(StringView ATexte, StringView AFormat);

}  // namespace vx::LectureDate
