/*
 * Finds a byte pattern in a buffer with std::search, after settling the sizes that need no search.
 */
#include "foundation/text/RechercheOctets.h"

#include <algorithm>
#include <cstdint>

namespace vx {

int ChercherOctets(const void* AMotif, int ATailleMotif, const void* ATampon, int ATailleTampon) {
    const int tailleMotif = std::max(ATailleMotif, 0);
    const int tailleTampon = std::max(ATailleTampon, 0);
    // Tested before the lengths are compared, so an empty pattern gives 0 even in an empty buffer.
    if (tailleMotif == 0) return 0;
    if (tailleTampon < tailleMotif) return -1;
    const auto* motif = static_cast<const std::uint8_t*>(AMotif);
    const auto* tampon = static_cast<const std::uint8_t*>(ATampon);
    const auto* trouve = std::search(tampon, tampon + tailleTampon, motif, motif + tailleMotif);
    return trouve == tampon + tailleTampon ? -1 : static_cast<int>(trouve - tampon);
}

}  // namespace vx
