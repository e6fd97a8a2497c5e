/*
 * Pins the numeric helpers behind the warp: distances, the mapping of a quadrilateral onto a
 * rectangle, quadratic roots and the size needed for a set of corners. Outputs are mostly preset
 * to values that cannot be results, which shows whether a call wrote them or left them alone.
 * Extreme integers check that intermediate values do not overflow.
 */
#include <rastrelle/geometry.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(DistanceTest, BetweenPointsAndFromLines) {
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Distance(0, 0, 0, 0, 0, 0), 0.0);
    // The last two points define the line; when they coincide the result is 0, although (4, 7) is
    // not at (2, 2).
    EXPECT_EQ(Distance(4, 7, 2, 2, 2, 2), 0.0);
    EXPECT_EQ(Distance(0, 5, 0, 0, 10, 0), 5.0);
    // The line is endless: (-3, 0) lies outside the stretch from 0 to 10 but still on the line.
    EXPECT_EQ(Distance(-3, 0, 0, 0, 10, 0), 0.0);
}

// Coordinates whose squared differences leave 32 bits.
TEST(DistanceTest, WideCoordinates) {
    // Here the difference itself, 4e9, no longer fits an int, so it must be widened before
    // subtracting.
    EXPECT_EQ(Distance(-2000000000, 0, 2000000000, 0), 4e9);
    EXPECT_EQ(Distance(0, 0, 0, 100000), 1e5);
    EXPECT_NEAR(Distance(0, 100000, -100000, 0, 100000, 0), 1e5, 1e-6);
}

TEST(RectangleTransTest, MapsAQuadrilateralPointOntoTheRectangle) {
    tagPOINT s0{0, 0}, s1{10, 0}, s2{10, 20}, s3{0, 20};
    tagPOINT q0{2, 2}, q1{7, 2}, q2{7, 7}, q3{2, 7};
    double x = -1, y = -1;
    EXPECT_EQ(RectangleTransF(s0, s1, s2, s3, q0, q1, q2, q3, 7, 7, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    // Beyond the left and top edges the distances count as negative (the law of cosines leaves
    // them a few units in the last place from exact).
    EXPECT_EQ(RectangleTransF(s0, s1, s2, s3, q0, q1, q2, q3, 0, 1, x, y), 1);
    // The quadrilateral is 5 x 5 and the rectangle 10 x 20, so x is (0 - 2) * 2 and y is (1 - 2) *
    // 4.
    EXPECT_NEAR(x, -4, 1e-12);
    EXPECT_NEAR(y, -4, 1e-12);

    int ix = -1, iy = -1;
    EXPECT_EQ(RectangleTrans(s0, s1, s2, s3, q0, q1, q2, q3, 4, 3, ix, iy), 1);
    EXPECT_EQ(ix, 4);  // 10 * 2 / 5
    EXPECT_EQ(iy, 4);  // 20 * 1 / 5
    // On the right edge, x = 7, the integer form reports 1 but gives 0 for both; ix and iy held 4
    // before, so the zeros were written.
    EXPECT_EQ(RectangleTrans(s0, s1, s2, s3, q0, q1, q2, q3, 7, 4, ix, iy), 1);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
}

TEST(EquationTest, RootsOfTheQuadratic) {
    double r1 = -7, r2 = -7;
    // The expected values solve a*x*x - b*x + c = 0, larger root first: 1, 3, 2 gives 2 and 1.
    EXPECT_EQ(Equation(1, 3, 2, r1, r2), 2);
    EXPECT_EQ(r1, 2.0);
    EXPECT_EQ(r2, 1.0);
    r1 = r2 = -7;
    EXPECT_EQ(Equation(1, 2, 1, r1, r2), 1);
    EXPECT_EQ(r1, 1.0);
    // A double root fills only the first output; with no real root, neither is touched.
    EXPECT_EQ(r2, -7);
    r1 = -7;
    EXPECT_EQ(Equation(1, 0, 1, r1, r2), 0);
    EXPECT_EQ(r1, -7);
    EXPECT_EQ(Equation(4, 4, 1, r1, r2), 1);
    EXPECT_EQ(r1, 0.5);
}

// Discriminants beyond 32 bits (and beyond 64 for the extremes) keep their sign.
TEST(EquationTest, WideArguments) {
    double r1 = 0, r2 = 0;
    EXPECT_EQ(Equation(1, 100000, 1, r1, r2), 2);
    EXPECT_NEAR(r1, 1e5, 1e-4);
    // The discriminant is -2^64, which would wrap to 0 in 64 bits and pass for a double root.
    EXPECT_EQ(Equation(INT_MIN, 0, INT_MIN, r1, r2), 0);
    // Here it is 2^64 - 2^33, which would wrap to a negative number and lose both roots.
    EXPECT_EQ(Equation(INT_MIN, 0, INT_MAX, r1, r2), 2);
}

TEST(GetTransformSizeTest, OnlyEverRaises) {
    TRANSFORM_POINTS q{{3, 1}, {99, 0}, {50, 49}, {0, 10}};
    int width = 0, height = 0;
    GetTransformSize(q, width, height);
    // The size is the largest coordinate plus one: 99 gives 100, and 49 gives 50.
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    width = 200;
    GetTransformSize(q, width, height);
    EXPECT_EQ(width, 200);
    TRANSFORM_POINTS far{{INT_MAX, INT_MAX}, {0, 0}, {0, 0}, {0, 0}};
    GetTransformSize(far, width, height);
    // Adding one to INT_MAX would overflow, so the size stops there.
    EXPECT_EQ(width, INT_MAX);
}

TEST(PlaceholdersTest, ReportOneAndZeroTheirOutputs) {
    tagPOINT p{1, 2};
    int x = 9, y = 9;
    EXPECT_EQ(TransXY(p, p, p, p, p, p, p, p, 3, 4, x, y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = y = 9;
    EXPECT_EQ(Equation(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, x, y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    TRANSFORM_POINTS q{{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    // A null quadrilateral gives 0, while null images beside a valid one still give 1.
    EXPECT_EQ(DITransform(nullptr, nullptr, nullptr, 0, 0, -1, -1, INTERP_BILINEAR), 0);
    EXPECT_EQ(DITransform(nullptr, nullptr, &q, 0, 0, -1, -1, INTERP_BILINEAR), 1);
    EXPECT_EQ(ImageTransform(nullptr, nullptr, q, 0, 0, -1, -1, INTERP_NEAREST), 1);
}

}  // namespace
