#pragma once
// PointDansPolygone: whether a point lies inside a polygon given by its
// corners in order (the last joined back to the first), by the even-odd
// rule: a ray from the point towards growing x crosses the outline an odd
// number of times.
//
// Each edge counts its end of smaller y and not the other (half-open in
// y), so a ray passing exactly through a corner is counted once, not twice,
// and an interior point at the height of a corner is still inside.
// Horizontal edges never count. A point on a left edge, or on the edge of
// smaller y, is inside; on a right edge, or on the edge of greater y,
// outside: two polygons sharing an edge (cells of a honeycomb) never both
// claim the same point.

#include <span>

#include "ui/window/Canvas.h"

namespace vx {

inline bool PointDansPolygone(int X, int Y, std::span<const TPoint> APoints) {
    const std::size_t n = APoints.size();
    bool dedans = false;
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint& a = APoints[i];
        const TPoint& b = APoints[(i + 1) % n];
        if (a.Y == b.Y) {
            continue;
        }
        const bool traverse = (a.Y <= Y && Y < b.Y) || (b.Y <= Y && Y < a.Y);
        if (!traverse) {
            continue;
        }
        // Exact crossing abscissa, in 64 bits so large coordinates cannot
        // overflow the product.
        const double x = a.X + static_cast<double>(static_cast<long long>(Y - a.Y) * (b.X - a.X)) /
                                   static_cast<double>(b.Y - a.Y);
        if (x > X) {
            dedans = !dedans;
        }
    }
    return dedans;
}

}  // namespace vx
