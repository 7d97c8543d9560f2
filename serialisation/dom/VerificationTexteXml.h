#pragma once
// Checks of what enters the DOM, and the conversions to the library's
// UTF-8 strings.

#include <string>

#include "foundation/core/Types.h"

namespace vx::DOM {

// Raises EDOMError at the first character that XML 1.0 cannot carry.
void VerifierTexte(StringView ATexte);
// Raises EDOMError unless ANom is an XML name (with at most one colon).
void VerifierNom(StringView ANom);

// UTF-8 of an already checked text.
std::string EnUtf8(StringView ATexte);
// UTF-16 of a library string (null gives the empty text).
String DepuisUtf8(const unsigned char* ATexte);

}  // namespace vx::DOM
