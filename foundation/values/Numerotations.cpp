#include "foundation/values/Numerotations.h"

#include "foundation/text/ConversionsTexte.h"

namespace vx {

namespace {

String Lettres(int AValeur) {
    String s;
    long long v = AValeur;
    while (v > 0) {
        const long long r = v % 26;
        if (r != 0) {
            s.insert(s.begin(), static_cast<Char>(u'A' + r - 1));
            v -= r;
        } else {
            s.insert(s.begin(), u'Z');
            v -= 26;
        }
        v /= 26;
    }
    return s;
}

// One decimal digit over the letters worth one, five and ten of its rank.
void ChiffreRomain(String& s, int d, Char un, Char cinq, Char dix) {
    if (d == 9) {
        s += un;
        s += dix;
    } else if (d >= 5) {
        s += cinq;
        s.append(static_cast<std::size_t>(d - 5), un);
    } else if (d == 4) {
        s += un;
        s += cinq;
    } else {
        s.append(static_cast<std::size_t>(d), un);
    }
}

String Romain(int AValeur) {
    if (AValeur <= 0) return {};
    String s(static_cast<std::size_t>(AValeur / 1000), u'M');
    ChiffreRomain(s, AValeur / 100 % 10, u'C', u'D', u'M');
    ChiffreRomain(s, AValeur / 10 % 10, u'X', u'L', u'C');
    ChiffreRomain(s, AValeur % 10, u'I', u'V', u'X');
    return s;
}

}  // namespace

String TNumerotation::IntToTypeNumerotation(int AValue, TypeNumerotation AFormat) {
    switch (AFormat) {
        case n123:
            return IntToStr(AValue);
        case nABC:
            return Lettres(AValue);
        case NRoman:
            return Romain(AValue);
    }
    return {};
}

}  // namespace vx
