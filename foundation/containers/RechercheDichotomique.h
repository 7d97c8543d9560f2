#pragma once
// Bisection over a sorted array of plain values whose "less than" is cheap
// and inlined (numbers, enumerations, addresses).
//
// The loop has no branch on the comparison: the next half is chosen with a
// conditional move, so no mispredicted branch flushes the pipeline at every
// step. In exchange a step waits for its load before the next one can start;
// on an array larger than the caches it therefore prefetches the middles of
// both halves it may continue in, so that the load of the next step is
// already under way.

#include <cstdint>

namespace vx {

// The first of the ALongueur elements from ADebut that is not below X
// (ADebut + ALongueur when there is none), as std::lower_bound.
template <class T, class TMoins>
const T* PremierNonInferieur(const T* ADebut, std::int32_t ALongueur, const T& X, TMoins AMoins) {
    if (ALongueur <= 0) return ADebut;
    // An array that fits in the first-level cache (32 KiB) gains nothing from
    // prefetching. In a larger one every step may miss, down to the last
    // ones, whose two candidates share a cache line.
    constexpr std::int32_t ParLigne =
        sizeof(T) >= 64 ? 1 : static_cast<std::int32_t>(64 / sizeof(T));
    constexpr std::int32_t SeuilPrechargement = static_cast<std::int32_t>(32768 / sizeof(T));
    const T* base = ADebut;
    std::int32_t n = ALongueur;
    // The answer stays within [base, base + n].
    if (n > SeuilPrechargement) {
        while (n > ParLigne) {
            const std::int32_t moitie = n / 2;
            __builtin_prefetch(base + moitie / 2);
            __builtin_prefetch(base + moitie + moitie / 2);
            base = AMoins(base[moitie], X) ? base + moitie : base;
            n -= moitie;
        }
    }
    while (n > 1) {
        const std::int32_t moitie = n / 2;
        base = AMoins(base[moitie], X) ? base + moitie : base;
        n -= moitie;
    }
    return base + (AMoins(*base, X) ? 1 : 0);
}

}  // namespace vx
