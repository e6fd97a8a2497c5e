/*
 * Checks the sampling of one channel at a fractional position. A 2 x 2 image gives results that
 * can be worked out by hand; positions, channels or images that cannot be sampled are expected to
 * give 255.
 */
#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry_test;

namespace {

// Channel 1 of a 2 x 2 image holds p(0, 0) = 0, p(1, 0) = 100, p(0, 1) = 200, p(1, 1) = 40.
std::unique_ptr<DibImage> TwoByTwo() {
    auto image = MakeImage(2, 2);
    SetPixel(*image, 0, 0, {9, 0, 9, 9});
    SetPixel(*image, 1, 0, {9, 100, 9, 9});
    SetPixel(*image, 0, 1, {9, 200, 9, 9});
    SetPixel(*image, 1, 1, {9, 40, 9, 9});
    return image;
}

struct SampleCase {
    float x, y;
    int expected;
};

TEST(InterpolationTest, BilinearInsideAndLinearAlongTheLastColumnAndRow) {
    // For (0.5, 0.25) the top row gives 50 and the bottom row 120; 0.75 * 50 + 0.25 * 120 = 67.5,
    // truncated to 67.
    const SampleCase cases[] = {
        {0.5f, 0.25f, 67}, {1, 0.5f, 70}, {0.5f, 1, 120}, {1, 1, 40}, {0, 0, 0}, {0.99995f, 0.5f, 100}, {0.9995f, 0.5f, 69},
    };
    auto image = TwoByTwo();
    for (const auto& c : cases) EXPECT_EQ(Interpolation(*image, 2, 2, c.x, c.y, 1), c.expected) << c.x << "," << c.y;
}

TEST(InterpolationTest, OutsideTheImageGives255) {
    auto image = TwoByTwo();
    // NaN needs its own cases because it compares false with everything, so a test such as x < 0
    // would not catch it.
    const SampleCase outside[] = {{-0.1f, 0, 255}, {1.001f, 0, 255}, {0, -0.1f, 255}, {0, 1.5f, 255},
                                  {NAN, 0, 255},   {0, NAN, 255},    {INFINITY, 0, 255}};
    for (const auto& c : outside) EXPECT_EQ(Interpolation(*image, 2, 2, c.x, c.y, 1), 255) << c.x << "," << c.y;
}

// A larger size than the image's own is taken as the image's own, so nothing beyond it is read.
TEST(InterpolationTest, NeverReadsBeyondTheImage) {
    auto image = TwoByTwo();
    EXPECT_EQ(Interpolation(*image, 1000, 1000, 1.5f, 1.5f, 1), 255);
    EXPECT_EQ(Interpolation(*image, 1000, 1000, 1, 0.5f, 1), 70);
    // A smaller size does count: with width 1 only column 0 remains, so 0.5 lies outside.
    EXPECT_EQ(Interpolation(*image, 1, 2, 0.5f, 0, 1), 255);
    EXPECT_EQ(Interpolation(*image, 2, 2, 0, 0, 4), 255);
    EXPECT_EQ(Interpolation(*image, 2, 2, 0, 0, -1), 255);
    EXPECT_EQ(Interpolation(*MakeImage(2, 2, 24), 2, 2, 0, 0, 0), 255);
    DibImage empty;
    EXPECT_EQ(Interpolation(empty, 2, 2, 0, 0, 0), 255);
}

}  // namespace
