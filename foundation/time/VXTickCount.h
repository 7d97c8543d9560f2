#pragma once
// The system's two clocks and the conversions between them.
//
// - Tick-count instant: milliseconds of the monotonic clock, for delays and
//   time-outs; it never goes back and ignores changes of the wall clock.
// - System-time instant: UTC milliseconds since 1601-01-01 00:00:00, for
//   what is stored or sent to another machine.
// - Date-time: days since 1899-12-30 (day 0 of the system-time scale is
//   date-time -109205.0).
// - ISO-8601 text: exactly "YYYY-MM-DDThh:mm:ss.zzzZ", always UTC with
//   milliseconds.
//
// An instant of one clock can be carried to the other: a deadline held as
// a tick count can be written out as a date and read back as a tick count
// in the same process, exact to within the time between two clock reads.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"

namespace vx {

// A broken-down UTC date and time.
struct TSystemTime {
    std::uint16_t Annee = 0;
    std::uint16_t Mois = 0;         // 1..12
    std::uint16_t JourSemaine = 0;  // 0 = Sunday
    std::uint16_t Jour = 0;
    std::uint16_t Heure = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Seconde = 0;
    std::uint16_t Milliseconde = 0;

    friend bool operator==(const TSystemTime&, const TSystemTime&) = default;
};

VX_RESOURCESTRING(VXTickCount_RS_DateHeureIncorrecte_S,
                  u"'%s' ne correspond pas à une date et une heure correctes");

namespace VXTickCount {

// Milliseconds between 1601-01-01 and 1970-01-01.
inline constexpr std::int64_t kDecalageUnixMs = 11644473600000LL;
// Day 0 of the system-time scale on the date-time scale.
inline constexpr double kJourZeroEnDateTime = -109205.0;

std::int64_t TickCount64();
std::int64_t HeureSystemeMs();

// Where TickCount64 reads the time: the monotonic clock, unless a source
// is set (tests drive delays by hand). Returns the former source; nullptr
// gives the clock back. Every thread reads the source set last.
using TSourceTickCount = std::int64_t (*)();
TSourceTickCount DefinirSourceTickCount(TSourceTickCount ASource);

std::int64_t TickCountVersHeureSysteme(std::int64_t AInstant);
std::int64_t HeureSystemeVersTickCount(std::int64_t AInstant);

// Unless AUTC, the date-time is local time in the current zone.
TDateTime HeureSystemeVersDateTime(std::int64_t AInstant, bool AUTC);
// Rounded to the nearest millisecond, a tie going to the even neighbour;
// ERangeError for a date-time beyond any 64-bit count.
std::int64_t DateTimeVersHeureSysteme(TDateTime ADateTime, bool AUTC);

// A 64-bit count of 100-nanosecond intervals since 1601 (certificate dates).
std::int64_t FileTimeVersHeureSysteme(std::int64_t AFileTime);

// Raise the system error "FileTimeToSystemTime" / "SystemTimeToFileTime"
// (invalid parameter) for an instant before 1601 or too large, and for an
// impossible date or time (month 13, day 32, hour 24...).
TSystemTime HeureSystemeVersSystemTime(std::int64_t AInstant);
std::int64_t SystemTimeVersHeureSysteme(const TSystemTime& ASystemTime);

String HeureSystemeVersISO8601(std::int64_t AInstant);
// Raises EConvertError VXTickCount_RS_DateHeureIncorrecte_S for a text of
// another shape, the integer-conversion error for a field that is not a
// number, and the system error of SystemTimeVersHeureSysteme for an
// impossible date.
std::int64_t ISO8601VersHeureSysteme(StringView ATexte);

TDateTime TickCountVersDateTime(std::int64_t AInstant, bool AUTC);
std::int64_t DateTimeVersTickCount(TDateTime ADateTime, bool AUTC);
String TickCountVersISO8601(std::int64_t AInstant);
std::int64_t ISO8601VersTickCount(StringView ATexte);

// The time-out to give a blocking wait: ADelai when above 0, otherwise -1
// (no limit).
std::int32_t DelaiAttente(std::int64_t ADelai);

}  // namespace VXTickCount
}  // namespace vx
