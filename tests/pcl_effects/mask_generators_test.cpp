/*
 * Runs the halo and ellipse effects, which swap a picture for an 8-bit mask of their own size, and
 * checks the mask bytes. Each test sends an image through SinglePixelProcessProc, asserts the new
 * geometry and then reads pixels through MaskAt, which relies on that geometry. When the mask
 * cannot be made, the picture must survive byte for byte.
 */
#include <rastrelle/pcl_geometric_effects.h>

#include "effect_images.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pcltest;

namespace {

uint8_t MaskAt(const DibImage& mask, int x, int y) { return rastrelle::RowFromTop(mask, y)[x]; }

// Covers the 256 four-byte entries directly behind the header, so the image must already be known
// to have 8 bits.
bool TableIsZero(const DibImage& mask) {
    const auto* table = reinterpret_cast<const uint8_t*>(mask.m_pInfo + 1);
    for (int i = 0; i < 256 * 4; ++i)
        if (table[i] != 0) return false;
    return true;
}

struct HaloProbe {
    int x, y;
    uint8_t value;
};

// The side is 2R + 1 with R one more than the radius, which counts as at least 1: radius 10 gives
// R = 11 and side 23, and (16, 11) at distance 5 holds 255 - 255 x 5 / 11 = 139.
struct HaloCase {
    const char* name;
    int radius, inner, outer, side;
    std::vector<HaloProbe> probes;
};

class Halo : public ::testing::TestWithParam<HaloCase> {};

TEST_P(Halo, ReplacesTheImageByARoundedRamp) {
    const auto& c = GetParam();
    auto image = CodedImage(3, 2, 32);
    FCPixelCreateHalo halo(c.radius, c.inner, c.outer);
    SinglePixelProcessProc(image.get(), halo, nullptr);
    // These stop the test on a wrong geometry, before the probes index rows that may be too short.
    ASSERT_EQ(image->m_pInfo->biBitCount, 8);
    ASSERT_EQ(image->m_pInfo->biWidth, c.side);
    ASSERT_EQ(image->m_pInfo->biHeight, c.side);
    EXPECT_TRUE(TableIsZero(*image));
    for (const auto& p : c.probes) EXPECT_EQ(MaskAt(*image, p.x, p.y), p.value) << p.x << "," << p.y;
}

// Radius 0 or 1: R = 2, centre (2, 2). (3, 3) lies at sqrt 2: 10 + 290 sqrt(2) / 2 = 215.06;
// an outer value of 300 is written as 44. From INT_MIN to INT_MAX, distance 1 gives -0.5,
// rounded to -1.
INSTANTIATE_TEST_SUITE_P(
    Ramps, Halo,
    ::testing::Values(
        HaloCase{"RadiusZero", 0, 10, 300, 5, {{2, 2, 10}, {3, 2, 155}, {3, 3, 215}, {2, 0, 44}, {0, 0, 44}, {4, 3, 44}}},
        HaloCase{"RadiusOne", 1, 200, 0, 5, {{2, 2, 200}, {1, 2, 100}, {1, 1, 59}, {4, 4, 0}}},
        HaloCase{"RadiusTen", 10, 255, 0, 23, {{11, 11, 255}, {0, 11, 0}, {22, 22, 0}, {11, 0, 0}, {16, 11, 139}}},
        HaloCase{"ExtremeValues", 1, INT_MIN, INT_MAX, 5, {{2, 2, 0}, {3, 2, 255}, {2, 0, 255}}}),
    [](const auto& info) { return info.param.name; });

TEST(Ellipse, MarksThePixelsWhoseCentreLiesInside) {
    auto small = CodedImage(3, 2, 24);
    FCPixelCreateEllipse band(tagRECT{0, 0, 4, 2});
    SinglePixelProcessProc(small.get(), band, nullptr);
    ASSERT_EQ(small->m_pInfo->biBitCount, 8);
    ASSERT_EQ(small->m_pInfo->biWidth, 4);
    ASSERT_EQ(small->m_pInfo->biHeight, 2);
    EXPECT_TRUE(TableIsZero(*small));
    // Even the corners are inside: the centre of (0, 0) gives (1.5 / 2)^2 + (0.5 / 1)^2 = 0.8125,
    // below 1.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(MaskAt(*small, x, y), 255) << x << "," << y;

    auto square = CodedImage(2, 2, 32);
    // The rectangle's position is dropped and only its size counts, so the mask is read from (0,
    // 0).
    FCPixelCreateEllipse disc(tagRECT{20, 30, 30, 40});
    SinglePixelProcessProc(square.get(), disc, nullptr);
    ASSERT_EQ(square->m_pInfo->biWidth, 10);
    EXPECT_EQ(MaskAt(*square, 0, 0), 0);
    EXPECT_EQ(MaskAt(*square, 9, 9), 0);
    EXPECT_EQ(MaskAt(*square, 5, 5), 255);
    EXPECT_EQ(MaskAt(*square, 0, 5), 255);
    // With radius 5, (0, 1) gives 0.81 + 0.49 = 1.30 and stays out, while (1, 1) gives 0.49 + 0.49
    // = 0.98.
    EXPECT_EQ(MaskAt(*square, 0, 1), 0);
    EXPECT_EQ(MaskAt(*square, 1, 1), 255);
}

// Sizes that no image can have leave the image as it was; so does an image without pixels.
TEST(MaskGenerator, LeavesTheImageWhenTheMaskCannotBeMade) {
    // A negative width, a negative height, and a width too large for an int.
    for (const tagRECT& rect : {tagRECT{5, 0, 2, 4}, tagRECT{0, 9, 4, 2}, tagRECT{INT_MIN, 0, INT_MAX, 1}}) {
        auto image = CodedImage(3, 2, 32);
        const auto before = PixelBytes(*image);
        FCPixelCreateEllipse ellipse(rect);
        SinglePixelProcessProc(image.get(), ellipse, nullptr);
        EXPECT_EQ(image->m_pInfo->biBitCount, 32);
        EXPECT_EQ(PixelBytes(*image), before);
    }
    auto image = CodedImage(3, 2, 32);
    const auto before = PixelBytes(*image);
    FCPixelCreateHalo huge(INT_MAX, 0, 255);
    SinglePixelProcessProc(image.get(), huge, nullptr);
    EXPECT_EQ(image->m_pInfo->biBitCount, 32);
    EXPECT_EQ(PixelBytes(*image), before);

    FCObjImage empty;
    FCPixelCreateHalo halo(3, 0, 255);
    SinglePixelProcessProc(&empty, halo, nullptr);
    EXPECT_EQ(empty.m_pInfo, nullptr);
}

}  // namespace
