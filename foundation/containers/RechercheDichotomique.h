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
    // Below this many elements (16 KiB of ints) the array is most likely in
    // the first-level cache and prefetching only costs instructions.
    constexpr std::int32_t SeuilPrechargement = 4096;
    const T* base = ADebut;
    std::int32_t n = ALongueur;
    // The answer stays within [base, base + n].
    while (n > SeuilPrechargement) {
        const std::int32_t moitie = n / 2;
        __builtin_prefetch(base + moitie / 2);
        __builtin_prefetch(base + moitie + moitie / 2);
        base = AMoins(base[moitie], X) ? base + moitie : base;
        n -= moitie;
    }
    while (n > 1) {
        const std::int32_t moitie = n / 2;
        base = AMoins(base[moitie], X) ? base + moitie : base;
        n -= moitie;
    }
    return base + (AMoins(*base, X) ? 1 : 0);
}

}  // namespace vx
