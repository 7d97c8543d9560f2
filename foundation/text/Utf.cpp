#include "foundation/text/Utf.h"

#include "foundation/text/UtfEnPlace.h"

namespace vx {

namespace {

bool EstSuite(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

void AjouterUcs4(String& s, char32_t c) {
    if (c < 0x10000) {
        s.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Decodes one code point at p; advances p past the well-formed sequence or
// past the maximal ill-formed prefix (then returns U+FFFD).
char32_t LireUtf8(const unsigned char*& p, const unsigned char* fin) {
    unsigned char c0 = *p++;
    if (c0 < 0x80) return c0;
    int n;
    char32_t cp;
    unsigned char bas = 0x80, haut = 0xBF;
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        n = 1;
        cp = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        n = 2;
        cp = c0 & 0x0F;
        if (c0 == 0xE0) bas = 0xA0;   // no overlong forms
        if (c0 == 0xED) haut = 0x9F;  // no surrogates
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        n = 3;
        cp = c0 & 0x07;
        if (c0 == 0xF0) bas = 0x90;
        if (c0 == 0xF4) haut = 0x8F;
    } else {
        return kCaractereRemplacement;
    }
    for (int i = 0; i < n; ++i) {
        if (p == fin) return kCaractereRemplacement;
        unsigned char c = *p;
        if (i == 0 ? (c < bas || c > haut) : !EstSuite(c)) return kCaractereRemplacement;
        cp = (cp << 6) | (c & 0x3F);
        ++p;
    }
    return cp;
}

}  // namespace

String Utf8VersUtf16(const Octet* AOctets, std::size_t ATaille) {
    // Every byte gives at most one code unit (a four-byte form gives two):
    // the text is sized once, then cut to what was decoded.
    String r(ATaille, u'\0');
    r.resize(EcrireUtf16DepuisUtf8(AOctets, ATaille, r.data()));
    return r;
}

std::size_t EcrireUtf16DepuisUtf8(const Octet* AOctets, std::size_t ATaille, Char* ADestination) {
    Char* d = ADestination;
    const unsigned char* p = AOctets;
    const unsigned char* fin = AOctets + ATaille;
    while (p < fin) {
        // Blocks of ASCII, the common case, are copied as they are.
        while (fin - p >= 8) {
            unsigned char ou = 0;
            for (int k = 0; k < 8; ++k) ou |= p[k];
            if (ou >= 0x80) break;
            for (int k = 0; k < 8; ++k) d[k] = p[k];
            p += 8;
            d += 8;
        }
        if (p == fin) break;
        if (*p < 0x80) {
            *d++ = *p++;
            continue;
        }
        char32_t c = LireUtf8(p, fin);
        if (c < 0x10000) {
            *d++ = static_cast<Char>(c);
        } else {
            c -= 0x10000;
            *d++ = static_cast<Char>(0xD800 + (c >> 10));
            *d++ = static_cast<Char>(0xDC00 + (c & 0x3FF));
        }
    }
    return static_cast<std::size_t>(d - ADestination);
}

String Utf8VersUtf16(std::string_view AUtf8) {
    return Utf8VersUtf16(reinterpret_cast<const Octet*>(AUtf8.data()), AUtf8.size());
}

bool EstUtf8Valide(std::string_view AUtf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(AUtf8.data());
    const auto* fin = p + AUtf8.size();
    while (p < fin) {
        const unsigned char* avant = p;
        char32_t c = LireUtf8(p, fin);
        if (c == kCaractereRemplacement) {
            // A real U+FFFD is EF BF BD; anything else decoding to it is ill-formed.
            if (p - avant != 3 || avant[0] != 0xEF || avant[1] != 0xBF || avant[2] != 0xBD)
                return false;
        }
    }
    return true;
}

std::u32string Utf16VersUcs4(StringView s) {
    std::u32string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            r.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                        (static_cast<char32_t>(s[i + 1]) - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            r.push_back(kCaractereRemplacement);
        } else {
            r.push_back(c);
        }
    }
    return r;
}

String Ucs4VersUtf16(char32_t c) {
    String s;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kCaractereRemplacement;
    AjouterUcs4(s, c);
    return s;
}

String Ucs4VersUtf16(std::u32string_view cs) {
    String s;
    s.reserve(cs.size());
    for (char32_t c : cs) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kCaractereRemplacement;
        AjouterUcs4(s, c);
    }
    return s;
}

namespace {

bool EstHaut(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool EstBas(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool EstSurrogat(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Appends the UTF-8 form of s to r (a std::string or a byte array), sized
// once.
template <class Sortie>
void EncoderUtf8(StringView s, Sortie& r) {
    const std::size_t debut = r.size();
    r.resize(debut + LongueurUtf8(s));
    EcrireUtf8(s, reinterpret_cast<Octet*>(r.data()) + debut);
}

}  // namespace

std::size_t LongueurUtf8(StringView ATexte) {
    const std::size_t n = ATexte.size();
    std::size_t octets = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = ATexte[i];
        if (c < 0x80) {
            octets += 1;
        } else if (c < 0x800) {
            octets += 2;
        } else if (EstHaut(c) && i + 1 < n && EstBas(ATexte[i + 1])) {
            octets += 4;
            ++i;
        } else {
            octets += 3;  // a lone surrogate included: U+FFFD
        }
    }
    return octets;
}

Octet* EcrireUtf8(StringView ATexte, Octet* ADestination) {
    const Char* s = ATexte.data();
    const std::size_t n = ATexte.size();
    Octet* d = ADestination;
    std::size_t i = 0;
    while (i < n) {
        // Blocks of ASCII, the common case, go straight through.
        while (n - i >= 8) {
            Char ou = 0;
            for (int k = 0; k < 8; ++k) ou |= s[i + k];
            if (ou >= 0x80) break;
            for (int k = 0; k < 8; ++k) d[k] = static_cast<Octet>(s[i + k]);
            i += 8;
            d += 8;
        }
        if (n - i >= 4 && (s[i] | s[i + 1] | s[i + 2] | s[i + 3]) < 0x80) {
            for (int k = 0; k < 4; ++k) d[k] = static_cast<Octet>(s[i + k]);
            i += 4;
            d += 4;
        }
        // The last few ASCII characters of a short text.
        while (i < n && s[i] < 0x80) *d++ = static_cast<Octet>(s[i++]);
        if (i == n) break;
        char32_t c = s[i++];
        if (EstHaut(c) && i < n && EstBas(s[i])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(s[i++]) - 0xDC00);
        } else if (EstSurrogat(c)) {
            c = kCaractereRemplacement;
        }
        if (c < 0x800) {
            d[0] = static_cast<Octet>(0xC0 | (c >> 6));
            d[1] = static_cast<Octet>(0x80 | (c & 0x3F));
            d += 2;
        } else if (c < 0x10000) {
            d[0] = static_cast<Octet>(0xE0 | (c >> 12));
            d[1] = static_cast<Octet>(0x80 | ((c >> 6) & 0x3F));
            d[2] = static_cast<Octet>(0x80 | (c & 0x3F));
            d += 3;
        } else {
            d[0] = static_cast<Octet>(0xF0 | (c >> 18));
            d[1] = static_cast<Octet>(0x80 | ((c >> 12) & 0x3F));
            d[2] = static_cast<Octet>(0x80 | ((c >> 6) & 0x3F));
            d[3] = static_cast<Octet>(0x80 | (c & 0x3F));
            d += 4;
        }
    }
    return d;
}

std::string Utf16VersUtf8(StringView s) {
    std::string r;
    r.reserve(s.size() + s.size() / 2);
    EncoderUtf8(s, r);
    return r;
}

void AjouterUtf8(StringView ATexte, Octets& AOctets) {
    EncoderUtf8(ATexte, AOctets);
}

}  // namespace vx
