/*
 * Converts widths between pixels, millimetres and tenths of a millimetre by ratio to the zone,
 * returning 0 when the divisor is not positive, so that an unset scale never divides by zero.
 */
#include "ui/listviews/impression/EchelleImpression.h"

#include <cmath>

namespace vx {

std::int32_t ArrondiPair(double AValeur) {
    return static_cast<std::int32_t>(std::nearbyint(AValeur));
}

double TEchelleImpression::MillimetresDePixels(std::int32_t APixels) const {
    if (ZonePixels <= 0) return 0;
    return static_cast<double>(APixels) * LargeurMM / ZonePixels;
}

std::int32_t TEchelleImpression::PixelsDeMillimetres(double AMillimetres) const {
    if (LargeurMM <= 0) return 0;
    return ArrondiPair(AMillimetres * ZonePixels / LargeurMM);
}

std::int32_t TEchelleImpression::MillimetresImprimes(std::int32_t ADixiemes) {
    // In integers: 505 / 10 must give exactly the half that goes to 50.
    std::int32_t quotient = ADixiemes / 10;
    const std::int32_t reste = ADixiemes % 10;
    // A remainder of exactly 5 moves only an odd quotient: 515 gives 51, then 52. C++ remainders
    // keep the dividend's sign, so -515 gives -51 and -5, then -52.
    if (reste > 5 || (reste == 5 && quotient % 2 != 0)) ++quotient;
    if (reste < -5 || (reste == -5 && quotient % 2 != 0)) --quotient;
    return quotient;
}

std::int32_t TEchelleImpression::DixiemesDePixels(std::int32_t APixels) const {
    if (ZonePixels <= 0) return 0;
    return ArrondiPair(static_cast<double>(APixels) * 10 * LargeurMM / ZonePixels);
}

}  // namespace vx
