/*
 * Converts byte blocks to Base64 text and back. Encoder builds the text unbroken, then cuts it
 * into lines; Decoder makes one pass, gathering six bits per character and releasing bytes at each
 * fourth one.
 */
#include "serialisation/formatters/Base64Lignes.h"

#include "foundation/core/Exception.h"

namespace vx::Base64Lignes {

VX_RESOURCESTRING(Base64Lignes_RS_Base64Incorrect, u"Texte Base64 incorrect");

namespace {

constexpr char16_t kAlphabet[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLigne = 76;

int Valeur(Char c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return -1;
}

}  // namespace

String Encoder(const Octet* AOctets, std::size_t ATaille) {
    String brut;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    brut.reserve((ATaille + 2) / 3 * 4);
    for (std::size_t i = 0; i < ATaille; i += 3) {
        // Missing bytes count as zero. The single byte 0x4D gives n = 0x4D0000, indexes 19 and 16,
        // then two pads: "TQ==".
        const std::uint32_t n = (std::uint32_t(AOctets[i]) << 16) |
                                (i + 1 < ATaille ? std::uint32_t(AOctets[i + 1]) << 8 : 0) |
                                (i + 2 < ATaille ? std::uint32_t(AOctets[i + 2]) : 0);
        brut += kAlphabet[(n >> 18) & 63];
        brut += kAlphabet[(n >> 12) & 63];
        brut += i + 1 < ATaille ? kAlphabet[(n >> 6) & 63] : u'=';
        brut += i + 2 < ATaille ? kAlphabet[n & 63] : u'=';
    }
    String r;
    r.reserve(brut.size() + brut.size() / kLigne * 2);
    for (std::size_t i = 0; i < brut.size(); i += kLigne) {
        // Put before every line but the first, so the text never ends with a line break.
        if (i) r += u"\r\n";
        r.append(brut, i, kLigne);
    }
    return r;
}

Octets Decoder(StringView ATexte) {
    Octets r;
    r.reserve(ATexte.size() / 4 * 3);
    std::uint32_t accu = 0;
    int nb = 0, remplissage = 0;
    for (Char c : ATexte) {
        if (c == u'\r' || c == u'\n' || c == u' ' || c == u'\t') continue;
        if (c == u'=') {
            // Padding can only be the third or fourth character of a group.
            if (nb < 2 || ++remplissage > 2) throw EConvertError(Base64Lignes_RS_Base64Incorrect);
            accu <<= 6;
            ++nb;
        } else {
            const int v = Valeur(c);
            if (v < 0 || remplissage) throw EConvertError(Base64Lignes_RS_Base64Incorrect);
            accu = (accu << 6) | static_cast<std::uint32_t>(v);
            ++nb;
        }
        if (nb == 4) {
            // With "TQ==" remplissage is 2, so only this first byte comes out.
            r.push_back(static_cast<Octet>(accu >> 16));
            if (remplissage < 2) r.push_back(static_cast<Octet>(accu >> 8));
            if (remplissage < 1) r.push_back(static_cast<Octet>(accu));
            accu = 0;
            nb = 0;
            if (remplissage) remplissage = 3;  // nothing may follow the padding
        }
    }
    // An unfinished group such as "TQ" is refused; empty text gives an empty array.
    if (nb != 0) throw EConvertError(Base64Lignes_RS_Base64Incorrect);
    return r;
}

}  // namespace vx::Base64Lignes
