#pragma once
// The byte size of a set type, from the ordinal bounds of its element type:
// sets are stored as the bytes that hold bits lowest div 8 * 8 up to highest
// (bit b of byte k stands for ordinal (lowest div 8) * 8 + 8k + b).

#include <cstdint>

namespace vx {

// n when n > 7; otherwise the smallest of 1, 2, 4, 8 that is at least n.
constexpr std::uint32_t ArrondirTailleStockage(std::uint32_t n) {
    if (n > 7) return n;
    if (n <= 1) return 1;
    if (n <= 2) return 2;
    if (n <= 4) return 4;
    return 8;
}

// highest div 8 - lowest div 8 + 1 bytes, rounded to a storage size when asked.
constexpr std::uint32_t TailleEnsembleEnumeration(std::uint32_t AOrdinalMin,
                                                  std::uint32_t AOrdinalMax, bool AArrondir) {
    const std::uint32_t taille = AOrdinalMax / 8 - AOrdinalMin / 8 + 1;
    return AArrondir ? ArrondirTailleStockage(taille) : taille;
}

}  // namespace vx
