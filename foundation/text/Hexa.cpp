/*
 * Converts bytes to hexadecimal digits and back, keeping no state between calls. Both OctetsEnHexa
 * overloads end in EnHexa, which takes a size already known not to be negative. Decoding goes
 * through TryHexaEnOctets, which asks ValeurChiffreHexa for each digit; HexaEnOctets only turns
 * its False into an exception.
 */
#include "foundation/text/Hexa.h"

#include "foundation/core/Exception.h"

namespace vx::Hexa {

namespace {

String EnHexa(const Octet* AOctets, std::size_t ATaille, bool AMajuscules) {
    static constexpr char16_t kMajuscules[] = u"0123456789ABCDEF";
    static constexpr char16_t kMinuscules[] = u"0123456789abcdef";
    const char16_t* chiffres = AMajuscules ? kMajuscules : kMinuscules;
    // Sized in full at once because the loop writes by index: byte i fills positions 2i and 2i +
    // 1, so 0x3F gives "3", then "F".
    String r(ATaille * 2, u'0');
    for (std::size_t i = 0; i < ATaille; ++i) {
        r[2 * i] = chiffres[AOctets[i] >> 4];
        r[2 * i + 1] = chiffres[AOctets[i] & 0x0F];
    }
    return r;
}

}  // namespace

String OctetsEnHexa(const void* ABuffer, int ATaille, bool AMajuscules) {
    // Must precede the cast, which would turn a negative size into a huge one.
    if (ATaille <= 0) return {};
    return EnHexa(static_cast<const Octet*>(ABuffer), static_cast<std::size_t>(ATaille),
                  AMajuscules);
}

String OctetsEnHexa(const Octets& AOctets, bool AMajuscules) {
    return EnHexa(AOctets.data(), AOctets.size(), AMajuscules);
}

// AValeur is written only when the result is True. For "c" it is 99 - 97 + 10 = 12.
bool ValeurChiffreHexa(Char ACaractere, Octet& AValeur) {
    if (ACaractere >= u'0' && ACaractere <= u'9')
        AValeur = static_cast<Octet>(ACaractere - u'0');
    else if (ACaractere >= u'A' && ACaractere <= u'F')
        AValeur = static_cast<Octet>(ACaractere - u'A' + 10);
    else if (ACaractere >= u'a' && ACaractere <= u'f')
        AValeur = static_cast<Octet>(ACaractere - u'a' + 10);
    else
        return false;
    return true;
}

bool TryHexaEnOctets(StringView ATexte, void* ABuffer, int ATaille) {
    // The size is widened before it is doubled, so a large ATaille cannot overflow int.
    if (ATaille < 0 || ATexte.size() != static_cast<std::size_t>(ATaille) * 2) return false;
    auto* octets = static_cast<Octet*>(ABuffer);
    for (std::size_t i = 0; i < static_cast<std::size_t>(ATaille); ++i) {
        Octet fort, faible;
        if (!ValeurChiffreHexa(ATexte[2 * i], fort) ||
            !ValeurChiffreHexa(ATexte[2 * i + 1], faible))
            return false;
        octets[i] = static_cast<Octet>(fort << 4 | faible);
    }
    return true;
}

void HexaEnOctets(StringView ATexte, void* ABuffer, int ATaille) {
    if (!TryHexaEnOctets(ATexte, ABuffer, ATaille))
        throw EConvertError(Hexa_RS_ValeurHexaIncorrecte);
}

}  // namespace vx::Hexa
