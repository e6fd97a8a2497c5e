/*
 * Checks Rotate, which picks the nearest source pixel, and RotateSmooth, which blends. Both take
 * destination, source and an angle in degrees, give the destination its new size themselves and
 * return 1 or 0, so many tests loop over the two function pointers. Tagged images reveal which
 * source pixel was picked, and ReferenceRotate supplies complete expected images for other angles.
 */
#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"
#include "geometry/rotation_reference.h"

#include <gtest/gtest.h>

#include <functional>

using namespace geometry_test;
using rastrelle::ImageHeight;
using rastrelle::ImageWidth;

namespace {

struct SizeCase {
    int width, height, angle;
    int newWidth, newHeight;
};

// The turned size is measured between the centres of the extreme pixels.
TEST(RotateTest, SizesOfTheTurnedImage) {
    // Even sizes lose two pixels (100 gives 98) and odd ones lose one (101 gives 100). A 2 x 2
    // source gives 0 x 0, yet the call still returns 1, so success does not promise any pixels.
    const SizeCase cases[] = {
        {100, 100, 0, 98, 98},  {101, 101, 0, 100, 100}, {100, 50, 90, 48, 98}, {100, 50, -90, 48, 98},
        {100, 50, 180, 98, 48}, {100, 50, 45, 103, 103}, {2, 2, 30, 0, 0},      {1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " by " << c.angle);
        for (auto* rotate : {&Rotate, &RotateSmooth}) {
            auto src = MakeTagged(c.width, c.height);
            DibImage dst;
            EXPECT_EQ(rotate(dst, *src, c.angle), 1);
            EXPECT_EQ(ImageWidth(dst), c.newWidth);
            EXPECT_EQ(ImageHeight(dst), c.newHeight);
        }
    }
}

struct PickCase {
    int width, height, angle;
    int dstX, dstY, srcX, srcY;
};

TEST(RotateTest, PicksTheNearestSourcePixel) {
    // The two 90 degree cases on 100 x 50 fix the direction of the turn: one step right in the
    // destination, from (0, 0) to (1, 0), moves one row up in the source, from 48 to 47.
    const PickCase cases[] = {
        {100, 100, 0, 0, 0, 1, 1},   {100, 100, 180, 0, 0, 98, 98}, {100, 50, 90, 0, 0, 1, 48},
        {100, 50, 90, 1, 0, 1, 47}, {100, 50, -90, 0, 0, 98, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " by " << c.angle);
        auto src = MakeTagged(c.width, c.height);
        DibImage dst;
        ASSERT_EQ(Rotate(dst, *src, c.angle), 1);
        EXPECT_EQ(PixelAt(dst, c.dstX, c.dstY), Tag(c.srcX, c.srcY));
    }
}

TEST(RotateTest, CornersOutsideTheSourceTakeEachSamplersColour) {
    auto src = MakeTagged(100, 50);
    DibImage nearest, smooth;
    ASSERT_EQ(Rotate(nearest, *src, 45), 1);
    ASSERT_EQ(RotateSmooth(smooth, *src, 45), 1);
    // The turned image is 103 x 103, so 102 is the last index in both directions.
    for (const auto& [x, y] : {std::pair{0, 0}, {102, 0}, {0, 102}, {102, 102}}) {
        EXPECT_EQ(PixelAt(nearest, x, y), kTransparentWhite);
        EXPECT_EQ(PixelAt(smooth, x, y), kOpaqueWhite);
    }
}

// The quarter turns of a source of even sizes (whose offsets are whole) are permutations of
// the inner pixels: destination (c, r) from source (sx(c, r), sy(c, r)). With an odd size the
// positions fall on the rounding boundary and the last bits of cosine and sine decide.
struct QuarterTurn {
    int angle;
    std::function<std::pair<int, int>(int c, int r, int w, int h)> source;
};

TEST(RotateTest, QuarterTurnsPermuteTheInnerPixels) {
    const QuarterTurn turns[] = {
        {0, [](int c, int r, int, int) { return std::pair{1 + c, 1 + r}; }},
        {90, [](int c, int r, int, int h) { return std::pair{1 + r, h - 2 - c}; }},
        {180, [](int c, int r, int w, int h) { return std::pair{w - 2 - c, h - 2 - r}; }},
        {270, [](int c, int r, int w, int) { return std::pair{w - 2 - r, 1 + c}; }},
    };
    // For the 90 degree turn the destination is 18 x 36, so the source columns run from 1 to 36
    // and the rows from 18 down to 1: the outer ring of the source is never picked.
    const int w = 38, h = 20;
    auto src = MakeTagged(w, h);
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.angle);
        DibImage dst;
        ASSERT_EQ(Rotate(dst, *src, turn.angle), 1);
        for (int r = 0; r < ImageHeight(dst); ++r)
            for (int c = 0; c < ImageWidth(dst); ++c) {
                const auto [sx, sy] = turn.source(c, r, w, h);
                ASSERT_EQ(PixelAt(dst, c, r), Tag(sx, sy)) << c << "," << r;
            }
    }
}

// Both samplers agree bit for bit with the step-by-step computation, at every pixel.
TEST(RotateTest, MatchesTheStepByStepComputation) {
    // Besides the quarter turns, the list has a negative angle, angles one degree either side of a
    // full turn, and 725, which is two full turns and 5 degrees.
    const int angles[] = {0, 90, 180, 270, 30, -45, 1, 359, 725};
    // The list owns both images for the whole loop. They are unique_ptr elements and cannot be
    // copied out, so they are bound by reference.
    for (const auto& src : {MakeGradient(41, 27), MakeNoise(64, 33)}) {
        for (const int angle : angles) {
            for (const bool smooth : {false, true}) {
                SCOPED_TRACE(testing::Message() << "angle " << angle << (smooth ? " smooth" : " nearest"));
                DibImage dst;
                ASSERT_EQ((smooth ? RotateSmooth : Rotate)(dst, *src, angle), 1);
                EXPECT_TRUE(SamePixels(dst, *ReferenceRotate(*src, angle, smooth)));
            }
        }
    }
}

TEST(RotateTest, SameImageAsDestinationAndSource) {
    for (auto* rotate : {&Rotate, &RotateSmooth}) {
        for (const int angle : {0, 30}) {
            auto image = MakeGradient(30, 20);
            auto expected = MakeImage(1, 1);
            // The expected result has to be made first and from a copy, because the next call
            // overwrites the image it reads from.
            ASSERT_EQ(rotate(*expected, *Copy(*image), angle), 1);
            ASSERT_EQ(rotate(*image, *image, angle), 1);
            EXPECT_TRUE(SamePixels(*image, *expected)) << angle;
        }
    }
}

TEST(RotateTest, RefusesWhatItCannotTurn) {
    auto src24 = MakeImage(10, 10, 24);
    // The destination starts with known pixels, so the comparison below shows that a refused call
    // changed neither its size nor its contents.
    auto dst = MakeTagged(3, 3);
    DibImage empty;
    for (auto* rotate : {&Rotate, &RotateSmooth}) {
        EXPECT_EQ(rotate(*dst, *src24, 30), 0);
        EXPECT_EQ(rotate(*dst, empty, 30), 0);
        EXPECT_TRUE(SamePixels(*dst, *MakeTagged(3, 3)));
        // A destination that cannot be given the new geometry is never written.
        GraphImage host;
        EXPECT_EQ(rotate(host, *MakeTagged(10, 10), 30), 0);
    }
}

TEST(RotateTest, HandleFormsRefuseNullAndForward) {
    auto src = MakeTagged(10, 10);
    DibImage dst;
    for (auto* rotate : {&DIRotate, &DIRotateSmooth}) {
        EXPECT_EQ(rotate(nullptr, src.get(), 30), 0);
        EXPECT_EQ(rotate(&dst, nullptr, 30), 0);
        EXPECT_EQ(rotate(&dst, src.get(), 90), 1);
        // A side of 10 turns into 8 by the same rule as 100 into 98, which shows that the call
        // reached the rotation.
        EXPECT_EQ(ImageWidth(dst), 8);
    }
}

}  // namespace
