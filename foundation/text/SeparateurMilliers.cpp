#include "foundation/text/SeparateurMilliers.h"

#include <algorithm>

#include "foundation/text/ParametresFormat.h"

namespace vx {

String FormaterAvecSeparateurMilliers(std::int64_t AValeur) {
    // The magnitude in unsigned arithmetic, so that -2^63 has one too.
    const std::uint64_t magnitude = AValeur < 0
                                        ? std::uint64_t{0} - static_cast<std::uint64_t>(AValeur)
                                        : static_cast<std::uint64_t>(AValeur);
    const Char separateur = ParametresFormat().ThousandSeparator;
    String r;  // built from the right
    std::uint64_t reste = magnitude;
    int chiffres = 0;
    do {
        if (chiffres > 0 && chiffres % 3 == 0) r.push_back(separateur);
        r.push_back(static_cast<Char>(u'0' + reste % 10));
        reste /= 10;
        ++chiffres;
    } while (reste != 0);
    if (AValeur < 0) r.push_back(u'-');
    std::reverse(r.begin(), r.end());
    return r;
}

}  // namespace vx
