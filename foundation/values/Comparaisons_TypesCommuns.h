#pragma once
// Comparers of two values of the common types, chained column by column by
// the table views: each sets AResultat (negative when A sorts before B, 0
// when equal, positive after) and returns True when the two differ, so the
// first comparer that returns True decides.

#include <cstddef>
#include <cstdint>

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_Note.h"

namespace vx::Comparaisons_TypesCommuns {

bool ComparerEntiers(std::int32_t A, std::int32_t B, int& AResultat);
bool ComparerCardinaux(std::uint32_t A, std::uint32_t B, int& AResultat);
bool ComparerEntiers64(std::int64_t A, std::int64_t B, int& AResultat);
// Booleans and enumerations held in a byte: AResultat is A - B (-255..255).
bool ComparerOctets(std::uint8_t A, std::uint8_t B, int& AResultat);
bool ComparerOctetsSansSigne(std::uint8_t A, std::uint8_t B, int& AResultat);
// 0 when equal, -1 when A < B, 1 otherwise (so a NaN on either side gives 1).
bool ComparerReels(double A, double B, int& AResultat);
// By whole days only.
bool ComparerDates(TDateTime A, TDateTime B, int& AResultat);
// By the time of day, in whole milliseconds.
bool ComparerHeures(TDateTime A, TDateTime B, int& AResultat);
// The total order of raw grades (and of any double sorted by the system).
bool ComparerNotes(TypeNote A, TypeNote B, int& AResultat);
// The user locale's comparison ignoring case.
bool ComparerTextes(StringView A, StringView B, int& AResultat);
// The user locale's comparison with case.
bool ComparerChaines(StringView A, StringView B, int& AResultat);
// The first differing byte of the two blocks, compared unsigned.
bool ComparerMemoire(const void* A, const void* B, std::size_t ALongueur, int& AResultat);

// The user locale's comparison ignoring case and accents (negative, 0,
// positive): the comparison function of a generic text comparer.
int ComparerTextesSansAccents(const String& A, const String& B);

}  // namespace vx::Comparaisons_TypesCommuns
