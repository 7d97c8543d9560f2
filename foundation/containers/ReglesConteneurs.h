#pragma once
// Rules shared by the lists and sorted sets: how capacity grows, and how a
// position counts from the end.

#include <cstdint>
#include <limits>

#include "foundation/containers/ExceptionsConteneurs.h"

namespace vx {

// The next capacity for ANecessaire elements: 8 below 8, otherwise half as
// much again (8, 12, 18, 27, 40, 60, ...), so that n appends cost O(n).
inline std::int32_t CapaciteSuivante(std::int32_t ANecessaire) {
    if (ANecessaire < 8) return 8;
    const std::int64_t c = std::int64_t{ANecessaire} + ANecessaire / 2;
    if (c > std::numeric_limits<std::int32_t>::max()) {
        if (ANecessaire == std::numeric_limits<std::int32_t>::max()) LeverMemoireInsuffisante();
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(c);
}

// A negative position counts from the end: the count is added to it once.
// For the exclusive end of a range, 0 also stands for the count.
inline std::int32_t NormaliserPosition(std::int32_t APos, std::int32_t ACount,
                                       bool AZeroEstLaFin = false) {
    if (APos < 0 || (AZeroEstLaFin && APos == 0)) return APos + ACount;
    return APos;
}

// A normalised position of an existing element, or the range error.
inline std::int32_t PositionElement(std::int32_t APos, std::int32_t ACount) {
    const std::int32_t n = NormaliserPosition(APos, ACount);
    if (n < 0 || n >= ACount) LeverErreurEtendue();
    return n;
}

}  // namespace vx
