// A rectangle holds its left and top edges, not its right and bottom ones;
// an intersection of rectangles that only touch or lie apart is empty.

#include <gtest/gtest.h>

#include "foundation/core/Rect.h"

namespace vx {
namespace {

TEST(Rect, ContientLesBordsGaucheEtHautPasLesBordsDroitEtBas) {
    constexpr TRect r{10, 20, 30, 50};
    struct Cas {
        TPoint Point;
        bool Dedans;
    };
    const Cas cas[] = {
        {{10, 20}, true},  {{29, 49}, true},  {{20, 35}, true},
        {{30, 35}, false}, {{20, 50}, false}, {{9, 35}, false},
        {{20, 19}, false}, {{30, 50}, false}, {{-20, -35}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Point.X << ", " << c.Point.Y);
        EXPECT_EQ(r.Contient(c.Point), c.Dedans);
    }
    EXPECT_FALSE((TRect{5, 5, 5, 9}).Contient({5, 6})) << "an empty rectangle holds nothing";
    EXPECT_FALSE((TRect{8, 5, 4, 9}).Contient({6, 6})) << "nor a reversed one";
}

TEST(Rect, IntersectionCommuneOuVide) {
    struct Cas {
        const char* Nom;
        TRect A, B, Commun;
    };
    const Cas cas[] = {
        {"overlapping", {0, 0, 10, 10}, {5, -5, 20, 8}, {5, 0, 10, 8}},
        {"one inside the other", {0, 0, 100, 100}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 20, 10}, {}},
        {"apart", {0, 0, 10, 10}, {50, 60, 70, 80}, {}},
        {"apart on one axis only", {0, 0, 10, 10}, {2, 30, 8, 40}, {}},
        {"with an empty one", {0, 0, 10, 10}, {4, 4, 4, 8}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.A.Intersection(c.B), c.Commun);
        EXPECT_EQ(c.B.Intersection(c.A), c.Commun);
    }
}

}  // namespace
}  // namespace vx
