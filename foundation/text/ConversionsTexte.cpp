#include "foundation/text/ConversionsTexte.h"

#include <limits>

#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(ConversionsTexte_RS_EntierIncorrect_S,
                  u"'%s' n'est pas une valeur entière correcte");

String UIntToStr(std::uint64_t v) {
    Char tampon[24];
    int i = 24;
    do {
        tampon[--i] = static_cast<Char>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    return String(tampon + i, tampon + 24);
}

String IntToStr(std::int64_t v) {
    if (v >= 0) return UIntToStr(static_cast<std::uint64_t>(v));
    return u"-" + UIntToStr(0 - static_cast<std::uint64_t>(v));
}

String IntToHex(std::uint64_t v, int chiffres) {
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    String r;
    do {
        r.insert(r.begin(), kChiffres[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (static_cast<int>(r.size()) < chiffres)
        r.insert(0, static_cast<std::size_t>(chiffres) - r.size(), u'0');
    return r;
}

namespace {

// Reads the magnitude and the sign; AHexa tells which base was used.
bool Lire(StringView t, bool& negatif, bool& hexa, std::uint64_t& magnitude) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t')) ++i;
    negatif = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
    hexa = false;
    if (i < t.size() && (t[i] == u'$' || t[i] == u'x' || t[i] == u'X')) {
        hexa = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        hexa = true;
        i += 2;
    }
    if (i == t.size()) return false;
    std::uint64_t v = 0;
    const std::uint64_t base = hexa ? 16 : 10;
    for (; i < t.size(); ++i) {
        Char c = t[i];
        std::uint64_t d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hexa && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (hexa && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            return false;
        if (v > (std::numeric_limits<std::uint64_t>::max() - d) / base) return false;
        v = v * base + d;
    }
    magnitude = v;
    return true;
}

template <class T>
bool LireSigne(StringView t, T& valeur) {
    using U = std::make_unsigned_t<T>;
    bool negatif, hexa;
    std::uint64_t m;
    if (!Lire(t, negatif, hexa, m)) return false;
    if (hexa) {
        // Hexadecimal covers the whole unsigned range and is read as its bit pattern.
        if (m > std::numeric_limits<U>::max()) return false;
        U u = static_cast<U>(m);
        if (negatif) u = static_cast<U>(U(0) - u);
        valeur = static_cast<T>(u);
        return true;
    }
    const std::uint64_t max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (negatif ? m > max + 1 : m > max) return false;
    valeur = negatif ? static_cast<T>(0 - m) : static_cast<T>(m);
    return true;
}

template <class T>
bool LireNonSigne(StringView t, T& valeur) {
    bool negatif, hexa;
    std::uint64_t m;
    if (!Lire(t, negatif, hexa, m) || (negatif && m != 0)) return false;
    if (m > std::numeric_limits<T>::max()) return false;
    valeur = static_cast<T>(m);
    return true;
}

[[noreturn]] void Refuser(StringView t) {
    throw EConvertError(ConversionsTexte_RS_EntierIncorrect_S, {String(t)});
}

}  // namespace

bool TryStrToInt(StringView t, std::int32_t& v) {
    return LireSigne(t, v);
}
bool TryStrToInt64(StringView t, std::int64_t& v) {
    return LireSigne(t, v);
}
bool TryStrToUInt(StringView t, std::uint32_t& v) {
    return LireNonSigne(t, v);
}
bool TryStrToUInt64(StringView t, std::uint64_t& v) {
    return LireNonSigne(t, v);
}

std::int32_t StrToInt(StringView t) {
    std::int32_t v;
    if (!TryStrToInt(t, v)) Refuser(t);
    return v;
}

std::int64_t StrToInt64(StringView t) {
    std::int64_t v;
    if (!TryStrToInt64(t, v)) Refuser(t);
    return v;
}

std::int32_t StrToIntDef(StringView t, std::int32_t d) {
    std::int32_t v;
    return TryStrToInt(t, v) ? v : d;
}

std::int64_t StrToInt64Def(StringView t, std::int64_t d) {
    std::int64_t v;
    return TryStrToInt64(t, v) ? v : d;
}

}  // namespace vx
