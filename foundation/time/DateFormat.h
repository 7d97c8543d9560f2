#pragma once
// Dates and durations as the product shows them and reads them from entry
// fields, in the order of the locale's short date format.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

VX_RESOURCESTRING(DateFormat_RS_ALHeure, u"à");

namespace DateFormat {

// Options of DateEnChaine.
inline constexpr std::uint32_t kNomJourCourt = 1;  // "ddd " in front
inline constexpr std::uint32_t kNomJourLong = 2;   // "dddd " in front (unless kNomJourCourt)
inline constexpr std::uint32_t kAnnee2Chiffres = 4;
inline constexpr std::uint32_t kAnnee4Chiffres = 8;  // without 4 or 8 the year is left out
inline constexpr std::uint32_t kAvecHeure = 16;      // " à 14h30" after the date

// The display format, the entry mask and the empty text of a date-entry
// field, from the order of day, month and year in the locale's short date
// format (French: "dd/mm/yyyy", "!90\/90\/0000;1;0", "00/00/0000").
void FormatsSaisieDate(String& AFormat, String& AMasque, String& AMasqueVide,
                       const TFormatSettings& AParametres);
void FormatsSaisieDate(String& AFormat, String& AMasque, String& AMasqueVide);

// Up to three numbers separated by the locale's date separator, assigned
// to year, month and day in the locale's order; the day is brought into
// 1..31 and a month other than 0 into 1..12; missing parts are 0. False
// when the first number is missing or not a number.
bool DecouperDateSaisie(StringView ATexte, std::uint16_t& AAnnee, std::uint16_t& AMois,
                        std::uint16_t& AJour, const TFormatSettings& AParametres);
bool DecouperDateSaisie(StringView ATexte, std::uint16_t& AAnnee, std::uint16_t& AMois,
                        std::uint16_t& AJour);

// Whole hours and minutes of a duration in days: 1.5 -> "36h00".
String DureeEnHeuresMinutes(TDateTime ADuree);
// The time of day as "08h05".
String HeureHHNN(TDateTime ADateTime);
// The date in the locale's order with the options above: "05/03",
// "05/03/24", "mar. 05/03 à 14h30".
String DateEnChaine(TDateTime ADateTime, std::uint32_t AOptions,
                    const TFormatSettings& AParametres);
String DateEnChaine(TDateTime ADateTime, std::uint32_t AOptions);

}  // namespace DateFormat
}  // namespace vx
