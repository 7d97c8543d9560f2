#pragma once
// Upper- and lower-casing in the user's locale (the locale of the process-wide format
// settings), with the language's own full mappings: "ß" becomes "SS", a
// Turkish "i" becomes "İ", a Greek word loses its accents. Unlike
// MajusculesInvariantes (Normalisation.h) the length may change.

#include "foundation/core/Types.h"

namespace vx {

// Never raises: a text ICU cannot map comes back unchanged.
String MajusculesSelonLocale(StringView ATexte);
// Lower-casing in the same locale, with the same full mappings ("İ" becomes
// "i" and a combining dot); never raises either.
String MinusculesSelonLocale(StringView ATexte);

}  // namespace vx
