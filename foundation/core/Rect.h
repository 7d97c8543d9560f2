#pragma once
// A point and a rectangle of screen or window coordinates. A rectangle's
// left and top are inclusive, its right and bottom exclusive: a point on
// the right or bottom edge lies outside, and two rectangles that only
// touch have nothing in common.

#include <algorithm>
#include <cstdint>

namespace vx {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Largeur() const { return Right - Left; }
    constexpr std::int32_t Hauteur() const { return Bottom - Top; }
    constexpr bool EstVide() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contient(TPoint P) const {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }

    // What this rectangle and B have in common; the empty rectangle
    // (0, 0, 0, 0) when they do not overlap, so that callers can compare
    // or test it without caring where the disjoint rectangles lay.
    constexpr TRect Intersection(const TRect& B) const {
        const TRect r{std::max(Left, B.Left), std::max(Top, B.Top), std::min(Right, B.Right),
                      std::min(Bottom, B.Bottom)};
        return r.EstVide() ? TRect{} : r;
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace vx
