#pragma once
// UTF-8 and UTF-16 code units, one way and the other, for the layers below
// the foundation's text routines (which they cannot reach): registry files,
// URLs and header lines of the HTTP layer.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vx::plateforme {

// One code point of well-formed UTF-8 at APos, APos moved past it; false
// (APos unchanged) for an overlong form, a surrogate, a value past
// U+10FFFF or a sequence cut short.
bool LireCaractereUtf8(std::string_view ATexte, std::size_t& APos, char32_t& ACar);

void AjouterUtf8(std::string& AOut, char32_t ACar);
void AjouterUnitesUtf16(std::u16string& AOut, char32_t ACar);

// Nothing when ATexte is not well-formed UTF-8.
std::optional<std::u16string> Utf8VersUtf16(std::string_view ATexte);

// Bytes from a peer: UTF-8 when they are, otherwise one character per byte
// (what older peers send is Latin-1).
std::u16string Utf8OuLatin1VersUtf16(std::string_view AOctets);

// Lone surrogates become U+FFFD.
std::string Utf16VersUtf8(std::u16string_view AUnites);

}  // namespace vx::plateforme
