/*
 * Encodes a text as padded Base64, first turning it into single bytes, then taking them three at a
 * time.
 */
#include "serialisation/attributs/EncodageBase64.h"

#include "foundation/text/Encodage.h"

namespace vx {

String EncoderBase64Ansi(StringView AText) {
    static constexpr char16_t kAlphabet[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const Octets o = TEncodage::Default().GetBytes(AText);
    String r;
    // Each group of three bytes, even a partial one, gives four characters: 4 bytes reserve (4 +
    // 2) / 3 * 4 = 8.
    r.reserve((o.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= o.size(); i += 3) {
        const unsigned v = (o[i] << 16) | (o[i + 1] << 8) | o[i + 2];
        r += kAlphabet[(v >> 18) & 63];
        r += kAlphabet[(v >> 12) & 63];
        r += kAlphabet[(v >> 6) & 63];
        r += kAlphabet[v & 63];
    }
    // One byte left gives two characters and "==", two give three and "=". The single byte 0x41
    // gives indexes 16 and 16, hence "QQ==".
    if (const std::size_t reste = o.size() - i) {
        const unsigned v = (o[i] << 16) | (reste == 2 ? o[i + 1] << 8 : 0);
        r += kAlphabet[(v >> 18) & 63];
        r += kAlphabet[(v >> 12) & 63];
        r += reste == 2 ? kAlphabet[(v >> 6) & 63] : u'=';
        r += u'=';
    }
    return r;
}

}  // namespace vx
