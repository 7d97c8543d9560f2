#pragma once
// Escaping texts for URLs, and joining a base URL with a relative one.
// Escaping works on the text's UTF-8 bytes: every byte outside the kept
// characters becomes "%" and two upper-case hexadecimal digits.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx::CodageUrl {

// The flags the callers combine.
inline constexpr std::uint32_t URL_ESCAPE_PERCENT = 0x00001000;
inline constexpr std::uint32_t URL_ESCAPE_SEGMENT_ONLY = 0x00002000;
inline constexpr std::uint32_t URL_ESCAPE_AS_UTF8 = 0x00040000;
inline constexpr std::uint32_t URL_ESCAPE_ASCII_URI_COMPONENT = 0x00080000;

// With URL_ESCAPE_ASCII_URI_COMPONENT only A-Z a-z 0-9 - . _ ~ are kept;
// otherwise also ! $ ' ( ) * , ; : @, and "%" itself unless
// URL_ESCAPE_PERCENT is given. Everything else is escaped ("/", "?", "#",
// "&", "=", "+", blanks, every byte of a character beyond ASCII).
String EchapperUrl(StringView ATexte, std::uint32_t AFlags);

// For a URL given as the value of a query parameter: "%20" becomes "+".
String EncoderParametreUrl(StringView ATexte);
// For the values of form-encoded bodies: "%20" becomes "+".
String EncoderComposantUrl(StringView ATexte);

// Up to, not including, the first "?".
String UrlSansParametres(StringView AUrl);
String AvecSlashFinal(StringView AUrl);
String SansSlashFinal(StringView AUrl);
String SansSlashInitial(StringView AUrl);

// The base without its query, "/" and the relative path (when
// AParametresSeulement is False and the relative text has one), then the
// parameters of both, the relative one's values winning.
String ConcatenerUrl(StringView AUrlBase, StringView AUrlRelative, bool AParametresSeulement);

}  // namespace vx::CodageUrl
