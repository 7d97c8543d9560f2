#pragma once
// Conversions between the system's UTF-16 text and UTF-8 / UCS-4.
// Both directions are strict: an ill-formed sequence (a bad or overlong
// UTF-8 sequence, an encoded surrogate, a lone UTF-16 surrogate) becomes
// U+FFFD, one per maximal ill-formed part, and never a wrong character.

#include <string>
#include <string_view>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr char32_t kCaractereRemplacement = U'\uFFFD';

String Utf8VersUtf16(std::string_view AUtf8);
String Utf8VersUtf16(const Octet* AOctets, std::size_t ATaille);
std::string Utf16VersUtf8(StringView ATexte);
// Appends the UTF-8 bytes of the text to AOctets (no intermediate copies).
void AjouterUtf8(StringView ATexte, Octets& AOctets);
// The number of bytes of the text's UTF-8 form, and that form written at
// ADestination (exactly LongueurUtf8 bytes; returns their end), for writers
// that place it straight where it goes.
std::size_t LongueurUtf8(StringView ATexte);
Octet* EcrireUtf8(StringView ATexte, Octet* ADestination);

// True when the bytes are well-formed UTF-8.
bool EstUtf8Valide(std::string_view AUtf8);

// The code points of a text (lone surrogates become U+FFFD).
std::u32string Utf16VersUcs4(StringView ATexte);
// The text of one code point: one code unit, or a surrogate pair above U+FFFF.
String Ucs4VersUtf16(char32_t ACaractere);
String Ucs4VersUtf16(std::u32string_view ACaracteres);

// Short form for literals in tests and boundaries: u8"..." to String.
inline String U8(std::string_view AUtf8) {
    return Utf8VersUtf16(AUtf8);
}

}  // namespace vx
