#pragma once
// The entities of the texts of a document, decoded as the parser keeps
// them: one by one, an "&" that starts no known entity staying as written.

#include <cstddef>

#include "foundation/core/Types.h"

namespace vx {

// The greatest distance from an entity's "&" to its ";".
inline constexpr std::size_t kEcartMaxEntite = 32;

// The text with its entities ("&name;", "&#decimal;") replaced by their
// characters from the shared HTML table, where the ";" is at most
// kEcartMaxEntite units after the "&" (names are short: a far ";" belongs to
// the text). Any other "&" stays literal and the rest is still decoded:
// "Questions & r&eacute;ponses" gives "Questions & réponses", "&bogus;"
// stays. "&amp;lt;" gives "&lt;": a decoded "&" is never read again. Never
// raises for the text's sake.
//
// Linear in the length of the text: each "&" looks no further than its
// longest possible entity. ACaracteresLus, when given, receives the number
// of code units examined, every look at a unit counted, so that the bound
// can be checked without a clock.
String DecoderEntitesTolerant(StringView ATexte, std::size_t* ACaracteresLus = nullptr);

}  // namespace vx
