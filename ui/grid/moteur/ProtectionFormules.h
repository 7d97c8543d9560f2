#pragma once
// The guard of a list's copy against formulas. A spreadsheet that takes
// pasted text runs a cell beginning with "=", "+", "-" or "@" as a formula;
// the lists show names and texts that came from servers and users, so a
// copied cell must never run. Such a cell gets an apostrophe in front,
// which spreadsheets read as "the rest is text". A plain number ("-3",
// "+1,5", "-12 345.50") is not a formula: it stays as it is, so that
// pasted figures still count as figures.

#include "foundation/core/Types.h"

namespace vx {

inline constexpr Char kPrefixeTexteTableur = u'\'';

// A sign, digits (groups split by one space, no-break or narrow no-break
// space) and at most one decimal comma or point between digits.
bool EstNombreTableur(StringView AChamp);

// AChamp, with the apostrophe in front when a spreadsheet would run it.
String ProtegerFormuleTableur(String AChamp);

}  // namespace vx
