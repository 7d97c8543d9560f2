#include "foundation/text/Utf.h"

namespace vx {

namespace {

bool EstSuite(unsigned char c) { return (c & 0xC0) == 0x80; }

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
    String r;
    r.reserve(ATaille);
    const unsigned char* p = AOctets;
    const unsigned char* fin = AOctets + ATaille;
    while (p < fin) AjouterUcs4(r, LireUtf8(p, fin));
    return r;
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

// Appends the UTF-8 form of s to r (a std::string or a byte array); a lone
// surrogate becomes U+FFFD.
template <class Sortie>
void EncoderUtf8(StringView s, Sortie& r) {
    using Unite = typename Sortie::value_type;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        // Runs of ASCII, the common case, go straight through.
        std::size_t j = i;
        while (j < n && s[j] < 0x80) ++j;
        if (j > i) {
            const std::size_t debut = r.size();
            r.resize(debut + (j - i));
            for (std::size_t k = i; k < j; ++k) r[debut + (k - i)] = static_cast<Unite>(s[k]);
            i = j;
            if (i == n) break;
        }
        char32_t c = s[i++];
        if (c >= 0xD800 && c <= 0xDBFF && i < n && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(s[i++]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kCaractereRemplacement;
        }
        if (c < 0x800) {
            r.push_back(static_cast<Unite>(0xC0 | (c >> 6)));
            r.push_back(static_cast<Unite>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<Unite>(0xE0 | (c >> 12)));
            r.push_back(static_cast<Unite>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<Unite>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<Unite>(0xF0 | (c >> 18)));
            r.push_back(static_cast<Unite>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<Unite>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<Unite>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace

std::string Utf16VersUtf8(StringView s) {
    std::string r;
    r.reserve(s.size() + s.size() / 2);
    EncoderUtf8(s, r);
    return r;
}

void AjouterUtf8(StringView ATexte, Octets& AOctets) { EncoderUtf8(ATexte, AOctets); }

}  // namespace vx
