#include <rastrelle/pcl_geometric_effects.h>

#include "effect_images.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pcltest;

namespace {

inline constexpr int kSide = 6;

bool InsideCircle(int x, int y) {
    const double dx = x - kSide * 0.5, dy = y - kSide * 0.5;
    return std::sqrt(dx * dx + dy * dy) < kSide * 0.5;
}

// Without whirl or pinch each pixel inside the circle reads itself, except that the last
// column and row read their neighbours (the 2 x 2 block stays inside), and that a pixel of
// alpha 0 becomes transparent white.
TEST(WhirlPinch, WithoutWhirlOrPinchKeepsThePictureInsideTheCircle) {
    auto image = CodedImage(kSide, kSide, 32);
    SetPixel(*image, 2, 2, {9, 9, 9, 0});
    SetPixel(*image, 0, 0, {9, 9, 9, 0});
    FCPixelWhirlPinch still(0.0, 0.0);
    SinglePixelProcessProc(image.get(), still, nullptr);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if ((x == 0 && y == 0) || (x == 2 && y == 2)) continue;
            Bgra expected = Coded(x, y);
            if (InsideCircle(x, y)) expected = Coded(x < kSide - 1 ? x : x - 1, y < kSide - 1 ? y : y - 1);
            EXPECT_EQ(PixelOf(*image, x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{9, 9, 9, 0})) << "outside the circle: not written";
    EXPECT_EQ(PixelOf(*image, 2, 2), (Bgra{255, 255, 255, 0}));
}

TEST(WhirlPinch, CalculatesSourcePositionsOnlyStrictlyInsideTheCircle) {
    auto image = CodedImage(8, 4, 24);
    FCPixelWhirlPinch whirl(1.0, 0.0);
    SinglePixelProcessProc(image.get(), whirl, nullptr);
    double u = -1, v = -1;
    // Centre (4, 2), the rows stretched by 2: radius 4.
    EXPECT_FALSE(whirl.calc_undistorted_coords(0, 2, u, v));
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 2.0);
    EXPECT_FALSE(whirl.calc_undistorted_coords(4, 0, u, v));
    // At the centre the turn does not move the point.
    EXPECT_TRUE(whirl.calc_undistorted_coords(4, 2, u, v));
    EXPECT_EQ(u, 4.0);
    EXPECT_EQ(v, 2.0);
    // Halfway out, a whirl of 1 turns by (1 - 1/2)^2 = 1/4 radian.
    EXPECT_TRUE(whirl.calc_undistorted_coords(6, 2, u, v));
    EXPECT_NEAR(u, 4.0 + 2.0 * std::cos(0.25), 1e-12);
    EXPECT_NEAR(v, 2.0 + 2.0 * std::sin(0.25) / 2.0, 1e-12);
}

// A positive pinch has an infinite factor at the centre of an even-sized image; that pixel
// reads its own position.
TEST(WhirlPinch, CentreUnderPositivePinchReadsItself) {
    auto image = CodedImage(kSide, kSide, 32);
    FCPixelWhirlPinch pinch(2.0, 0.5);
    SinglePixelProcessProc(image.get(), pinch, nullptr);
    double u, v;
    EXPECT_TRUE(pinch.calc_undistorted_coords(3, 3, u, v));
    EXPECT_EQ(u, 3.0);
    EXPECT_EQ(v, 3.0);
    EXPECT_EQ(PixelOf(*image, 3, 3), Coded(3, 3));
}

// Whirl and pinch are limited to -2 pi..2 pi and -1..1: beyond the limits nothing changes.
TEST(WhirlPinch, LimitsItsParameters) {
    auto limited = CodedImage(kSide, kSide, 32);
    auto beyond = CodedImage(kSide, kSide, 32);
    FCPixelWhirlPinch atLimits(6.283185307179586, -1.0);
    FCPixelWhirlPinch pastLimits(100.0, -7.0);
    SinglePixelProcessProc(limited.get(), atLimits, nullptr);
    SinglePixelProcessProc(beyond.get(), pastLimits, nullptr);
    EXPECT_EQ(PixelBytes(*beyond), PixelBytes(*limited));
}

}  // namespace
