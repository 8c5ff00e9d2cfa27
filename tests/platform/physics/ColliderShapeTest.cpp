/*
 * Checks overlap tests between boxes and circles, their bounds, and the detection of numbers that
 * are not finite. A table pairs shapes with the expected answer, and many rows lie just on either
 * side of contact. Touching counts as overlapping throughout.
 */
#include "platform/physics/ColliderShape.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <limits>

namespace lt {
namespace {

struct ShapeCase {
    const char* name;
    ColliderShape a, b;
    bool overlap;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ColliderShapeOverlap : public ::testing::TestWithParam<ShapeCase> {};

// Asked from both sides because a box and a circle can meet in either order, and the answer must
// not depend on which shape is asked.
TEST_P(ColliderShapeOverlap, MatchesGeometryBothWaysRound) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(c.a.overlaps(c.b), c.overlap);
    EXPECT_EQ(c.b.overlaps(c.a), c.overlap);
}

using S = ColliderShape;

// Boxes take a centre and half sizes, so box(0, 0, 0.5, 0.5) and box(1, 0, 0.5, 0.5) meet at x =
// 0.5. From (1.5, 1.5) to the corner (1, 1) is about 0.707, so radius 0.7 misses and 0.71 hits.
// Centres (0, 0) and (3, 4) are 5 apart, so radii 1 and 4 just touch. The rows named for bounds
// have overlapping bounds but a gap between the shapes, so a test of bounds alone would fail them.
INSTANTIATE_TEST_SUITE_P(
    Table, ColliderShapeOverlap,
    ::testing::Values(
        // box against box: separated on one axis is enough to miss
        ShapeCase{"BoxesInside", S::box(0, 0, 1, 1), S::box(0.25f, 0.25f, 0.25f, 0.25f), true},
        ShapeCase{"BoxesCrossing", S::box(0, 0, 2, 0.25f), S::box(0, 0, 0.25f, 2), true},
        ShapeCase{"BoxesTouchingEdge", S::box(0, 0, 0.5f, 0.5f), S::box(1, 0, 0.5f, 0.5f), true},
        ShapeCase{"BoxesTouchingCorner", S::box(0, 0, 0.5f, 0.5f), S::box(1, 1, 0.5f, 0.5f), true},
        ShapeCase{"BoxesApartInX", S::box(0, 0, 0.5f, 0.5f), S::box(1.25f, 0, 0.5f, 0.5f), false},
        ShapeCase{"BoxesApartInYOnly", S::box(0, 0, 0.5f, 0.5f), S::box(0.25f, -1.25f, 0.5f, 0.5f), false},
        ShapeCase{"WideBoxReachesFar", S::box(0, 0, 3, 0.25f), S::box(3.5f, 0, 0.5f, 0.5f), true},
        // circle against box: the box corner is where the rounding shows
        ShapeCase{"CircleCentreInBox", S::circle(0.1f, 0.1f, 0.05f), S::box(0, 0, 1, 1), true},
        ShapeCase{"CircleTouchingSide", S::circle(1.5f, 0, 0.5f), S::box(0, 0, 1, 1), true},
        ShapeCase{"CircleShortOfSide", S::circle(1.5f, 0, 0.49f), S::box(0, 0, 1, 1), false},
        ShapeCase{"CircleNearCornerMisses", S::circle(1.5f, 1.5f, 0.7f), S::box(0, 0, 1, 1), false},
        ShapeCase{"CircleOverCorner", S::circle(1.5f, 1.5f, 0.71f), S::box(0, 0, 1, 1), true},
        ShapeCase{"CircleInBoundsOfCornerOnly", S::circle(1.3f, 1.3f, 0.4f), S::box(0, 0, 1, 1), false},
        ShapeCase{"CircleAboveBox", S::circle(0, 2, 1), S::box(0, 0, 3, 1), true},
        ShapeCase{"CircleBigAroundBox", S::circle(0, 0, 5), S::box(0, 0, 1, 1), true},
        // circle against circle
        ShapeCase{"CirclesTouching", S::circle(0, 0, 1), S::circle(3, 4, 4), true},
        ShapeCase{"CirclesApart", S::circle(0, 0, 1), S::circle(3, 4, 3.9f), false},
        ShapeCase{"CirclesDiagonalMissInBounds", S::circle(0, 0, 1), S::circle(1.5f, 1.5f, 1), false},
        ShapeCase{"CirclesConcentric", S::circle(2, 2, 0.1f), S::circle(2, 2, 3), true},
        ShapeCase{"PointCircleOnBoxEdge", S::circle(1, 0, 0), S::box(0, 0, 1, 1), true}),
    CaseName());

TEST(ColliderShape, BoundsCoverTheShape) {
    // The radius goes both ways from the centre: x runs from 1 - 0.5 to 1 + 0.5, y from 2 - 0.5 to
    // 2 + 0.5.
    Bounds b = ColliderShape::circle(1, 2, 0.5f).bounds();
    EXPECT_FLOAT_EQ(b.minX, 0.5f);
    EXPECT_FLOAT_EQ(b.minY, 1.5f);
    EXPECT_FLOAT_EQ(b.maxX, 1.5f);
    EXPECT_FLOAT_EQ(b.maxY, 2.5f);
}

// NaN makes ordered comparisons false, so it could slip through range checks; it needs a test of
// its own. The bad number sits in a different field each time: x, y, then radius.
TEST(ColliderShape, NonFiniteNumbersAreCaught) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(ColliderShape::box(1, 2, 3, 4).finite());
    EXPECT_FALSE(ColliderShape::box(nan, 0, 1, 1).finite());
    EXPECT_FALSE(ColliderShape::circle(0, inf, 1).finite());
    EXPECT_FALSE(ColliderShape::circle(0, 0, inf).finite());
}

} // namespace
} // namespace lt
