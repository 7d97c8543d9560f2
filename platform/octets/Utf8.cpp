/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Decoding is strict: the first
 * malformed sequence ends Utf8VersUtf16 with nothing, and Utf8OuLatin1VersUtf16 then widens the
 * bytes one by one instead. Encoding towards UTF-8 is lenient and replaces what it cannot pair.
 * The two append functions hold the bit layouts, and the whole-text functions loop over them.
 */
#include "platform/octets/Utf8.h"

namespace vx::plateforme {

// APos must be below ATexte.size(), since the lead byte is read unchecked.
bool LireCaractereUtf8(std::string_view ATexte, std::size_t& APos, char32_t& ACar) {
    const auto o = [&](std::size_t i) { return static_cast<unsigned char>(ATexte[i]); };
    const unsigned char b = o(APos);
    int suite;
    char32_t c;
    char32_t min;
    if (b < 0x80) {
        ACar = b;
        ++APos;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        suite = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        suite = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        suite = 3, c = b & 0x07, min = 0x10000;
    } else {
        return false;
    }
    for (int i = 1; i <= suite; ++i) {
        if (APos + i >= ATexte.size() || (o(APos + i) & 0xC0) != 0x80) return false;
        c = (c << 6) | (o(APos + i) & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    APos += suite + 1;
    ACar = c;
    return true;
}

void AjouterUtf8(std::string& AOut, char32_t c) {
    if (c < 0x80) {
        AOut += static_cast<char>(c);
    } else if (c < 0x800) {
        AOut += static_cast<char>(0xC0 | (c >> 6));
        AOut += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        AOut += static_cast<char>(0xE0 | (c >> 12));
        AOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        AOut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        AOut += static_cast<char>(0xF0 | (c >> 18));
        AOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        AOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        AOut += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AjouterUnitesUtf16(std::u16string& AOut, char32_t c) {
    if (c < 0x10000) {
        AOut += static_cast<char16_t>(c);
    } else {
        // U+1F600 leaves 0xF600: the high ten bits 0x3D give D83D, the low ten 0x200 give DE00.
        c -= 0x10000;
        AOut += static_cast<char16_t>(0xD800 + (c >> 10));
        AOut += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::optional<std::u16string> Utf8VersUtf16(std::string_view ATexte) {
    std::u16string r;
    for (std::size_t p = 0; p < ATexte.size();) {
        char32_t c;
        if (!LireCaractereUtf8(ATexte, p, c)) return std::nullopt;
        AjouterUnitesUtf16(r, c);
    }
    return r;
}

std::u16string Utf8OuLatin1VersUtf16(std::string_view AOctets) {
    // All or nothing: a single malformed byte makes the whole text Latin-1, including sequences
    // that were valid UTF-8.
    if (auto texte = Utf8VersUtf16(AOctets)) return *std::move(texte);
    std::u16string r;
    r.reserve(AOctets.size());
    // Through unsigned char, so that E9 becomes U+00E9 and not a sign-extended FFE9.
    for (const char c : AOctets) r += static_cast<char16_t>(static_cast<unsigned char>(c));
    return r;
}

std::string Utf16VersUtf8(std::u16string_view AUnites) {
    std::string r;
    for (std::size_t i = 0; i < AUnites.size(); ++i) {
        char32_t c = AUnites[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < AUnites.size() && AUnites[i + 1] >= 0xDC00 &&
            AUnites[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (AUnites[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AjouterUtf8(r, c);
    }
    return r;
}

}  // namespace vx::plateforme
