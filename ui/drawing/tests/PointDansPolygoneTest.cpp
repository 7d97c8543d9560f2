#include <gtest/gtest.h>

#include <vector>

#include "ui/drawing/graphiques/PointDansPolygone.h"

namespace vx {
namespace {

struct CasPoint {
    int X, Y;
    bool Dedans;
};

// A hexagon with corners at the left and right (at y = 10), as in a
// honeycomb of colours: a ray from an interior point at y = 10 runs
// exactly through the right corner.
const std::vector<TPoint> kHexagone{{0, 10}, {5, 0}, {15, 0}, {20, 10}, {15, 20}, {5, 20}};

TEST(PointDansPolygone, HexagoneDedansDehors) {
    const CasPoint cas[] = {
        {10, 10, true},   // centre, at the height of the side corners
        {1, 10, true},    // just right of the left corner
        {19, 10, true},   // just left of the right corner
        {-1, 10, false},  // left of the left corner: the ray crosses twice
        {21, 10, false},  // beyond the right corner
        {10, 5, true},   {10, 15, true},  {2, 3, false},  // cut-off upper left corner
        {18, 17, false},                                  // cut-off lower right corner
        {10, -1, false}, {10, 21, false},
    };
    for (const CasPoint& c : cas) {
        EXPECT_EQ(PointDansPolygone(c.X, c.Y, kHexagone), c.Dedans) << c.X << "," << c.Y;
    }
}

TEST(PointDansPolygone, ConcaveEtDegenere) {
    // A U shape: the notch between the arms is outside.
    const std::vector<TPoint> u{{0, 0},  {10, 0}, {10, 30}, {20, 30},
                                {20, 0}, {30, 0}, {30, 40}, {0, 40}};
    EXPECT_TRUE(PointDansPolygone(5, 10, u));
    EXPECT_TRUE(PointDansPolygone(25, 10, u));
    EXPECT_FALSE(PointDansPolygone(15, 10, u));
    EXPECT_TRUE(PointDansPolygone(15, 35, u));
    // No corners, or a flat outline: nothing is inside.
    EXPECT_FALSE(PointDansPolygone(0, 0, std::span<const TPoint>{}));
    const std::vector<TPoint> plat{{0, 5}, {10, 5}};
    EXPECT_FALSE(PointDansPolygone(3, 5, plat));
}

TEST(PointDansPolygone, CellulesVoisinesNeSePartagentPasUnBord) {
    // Two squares sharing the edge x = 10: every point of the band belongs
    // to exactly one of them.
    const std::vector<TPoint> gauche{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<TPoint> droite{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            EXPECT_NE(PointDansPolygone(x, y, gauche), PointDansPolygone(x, y, droite))
                << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vx
