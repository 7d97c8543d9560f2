#pragma once
// A rectangle of screen or window coordinates: left and top inclusive,
// right and bottom exclusive.

#include <cstdint>

namespace vx {

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Largeur() const { return Right - Left; }
    constexpr std::int32_t Hauteur() const { return Bottom - Top; }
    constexpr bool EstVide() const { return Right <= Left || Bottom <= Top; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace vx
