/*
 * Checks the exported resize, alpha-resize and stretch-mask wrappers, mainly which arguments they
 * accept and how they clip, rather than the scaled pixels themselves. DIImageResizeEx refuses a
 * region that leaves its image, whereas DIImageAlphaResizeEx and DIImageStretchMaskEx cut it and
 * shrink the source region to match. The clipping tests rely on that: they run the plain form on
 * regions cut by hand and expect identical rows. Refused calls are expected to return 0, and
 * several tests also check that the destination is still all zero.
 */
#include <rastrelle/resize_wrappers.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using blits_test::Bgra;
using blits_test::TestImage;

// Destination region, then source region, then the expected return value for a 20 x 10 destination
// and a 16 x 8 source.
struct RegionCase {
    const char* name;
    int dx, dy, dw, dh, sx, sy, sw, sh;
    int result;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class ResizeExRegionTest : public testing::TestWithParam<RegionCase> {};

// Destination 20 x 10, source 16 x 8.
TEST_P(ResizeExRegionTest, AcceptsRegionsInsideTheirImages) {
    const RegionCase& c = GetParam();
    TestImage dst(20, 10, 32);
    TestImage src(16, 8, 32);
    src.FillOpaquePattern(4);
    EXPECT_EQ(
        DIImageResizeEx(dst.handle(), src.handle(), c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh, INTERP_BILINEAR),
        c.result);
    // A refused region must leave the destination as it was created, with every byte 0.
    if (c.result == 0) {
        for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
    }
}

// A region may end exactly at the edge but not beyond it: 12 + 8 = 20 is accepted, 13 + 8 = 21 is
// not. In "wrapping_sum", INT_MAX - 4 + 16 does not fit in an int, so a wrapped sum would look
// like a small right edge. The last row lies inside both images but is refused for a destination
// width of 1.
INSTANTIATE_TEST_SUITE_P(Regions, ResizeExRegionTest,
                         testing::Values(RegionCase{"inside", 2, 1, 8, 6, 1, 1, 10, 5, 1},
                                         RegionCase{"ends_at_right_edge", 12, 0, 8, 10, 0, 0, 16, 8, 1},
                                         RegionCase{"one_past_right_edge", 13, 0, 8, 10, 0, 0, 16, 8, 0},
                                         RegionCase{"one_past_bottom_edge", 0, 1, 20, 10, 0, 0, 16, 8, 0},
                                         RegionCase{"negative_x", -1, 0, 8, 10, 0, 0, 16, 8, 0},
                                         RegionCase{"source_past_its_edge", 0, 0, 8, 8, 1, 0, 16, 8, 0},
                                         RegionCase{"source_negative_y", 0, 0, 8, 8, 0, -1, 4, 4, 0},
                                         RegionCase{"wrapping_sum", INT_MAX - 4, 0, 16, 4, 0, 0, 4, 4, 0},
                                         RegionCase{"destination_under_two", 0, 0, 1, 8, 0, 0, 4, 4, 0}));

// With equal sizes no pixel is interpolated, so both modes must reproduce the source byte for
// byte.
TEST(DIImageResize, EqualSizesCopyTheImage) {
    TestImage dst(7, 5, 32);
    TestImage src(7, 5, 32);
    src.FillOpaquePattern(2);
    EXPECT_EQ(DIImageResize(dst.handle(), src.handle(), INTERP_BILINEAR), 1);
    EXPECT_EQ(dst.Rows(), src.Rows());
    TestImage nearest(7, 5, 32);
    EXPECT_EQ(DIImageResize(nearest.handle(), src.handle(), INTERP_NEAREST), 1);
    EXPECT_EQ(nearest.Rows(), src.Rows());
}

// The destination depth comes first in the fields, although PrintTo writes the source first.
struct DepthCase {
    int dstBits, srcBits;
    IMAGE_INTERPOLATION mode;
    int result;
};

void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.srcBits << " to " << c.dstBits << " bits, mode " << int(c.mode);
}

class ResizeDepthTest : public testing::TestWithParam<DepthCase> {};

TEST_P(ResizeDepthTest, RefusesDepthsTheModeCannotServe) {
    const DepthCase& c = GetParam();
    TestImage dst(6, 6, c.dstBits);
    TestImage src(4, 4, c.srcBits);
    src.FillPattern();
    EXPECT_EQ(DIImageResize(dst.handle(), src.handle(), c.mode), c.result);
    if (c.result == 0) {
        for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
    }
}

// INTERP_CONVOLVE is accepted here only from 8 bits to 8 bits, and INTERP_BILINEAR refuses a
// 24-bit destination whatever the source depth. The last row passes a mode value of 7 through a
// cast and expects a refusal rather than a fallback to some other mode.
INSTANTIATE_TEST_SUITE_P(Depths, ResizeDepthTest,
                         testing::Values(DepthCase{32, 24, INTERP_BILINEAR, 0}, DepthCase{24, 24, INTERP_BILINEAR, 0},
                                         DepthCase{32, 32, INTERP_CONVOLVE, 0}, DepthCase{24, 24, INTERP_CONVOLVE, 0},
                                         DepthCase{8, 32, INTERP_CONVOLVE, 0}, DepthCase{8, 8, INTERP_CONVOLVE, 1},
                                         DepthCase{32, 32, INTERP_NEAREST, 1},
                                         DepthCase{32, 32, static_cast<IMAGE_INTERPOLATION>(7), 0}));

// Each wrapper gets a null handle or an image without a header on at least one side, and must
// return 0.
TEST(ResizeWrappers, RefuseNullHandlesAndImagesWithoutHeader) {
    TestImage image(4, 4, 32);
    TestImage empty;
    EXPECT_EQ(DIImageResize(nullptr, image.handle(), INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageResize(image.handle(), nullptr, INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageResize(image.handle(), empty.handle(), INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageResizeEx(empty.handle(), image.handle(), 0, 0, 0, 0, 0, 0, 2, 2, INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageAlphaResize(nullptr, image.handle(), 0, 0, 2, 2, 0, 0, 2, 2, INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageStretchMask(image.handle(), nullptr, 0, 0, 2, 2, 0, 0, 2, 2), 0);
    EXPECT_EQ(DIImageAlphaResizeEx(nullptr, image.handle(), 0, 0, 2, 2, 0, 0, 2, 2, INTERP_BILINEAR), 0);
    EXPECT_EQ(DIImageStretchMaskEx(image.handle(), empty.handle(), 0, 0, 2, 2, 0, 0, 2, 2), 0);
}

// One image as both destination and source: the source region is read as it was.
TEST(ResizeWrappers, SameImageReadsTheSourceAsItWas) {
    TestImage image(16, 12, 32);
    image.FillOpaquePattern(6);
    // A separate copy serves as the source of the reference run, so that run has no overlap
    // between reading and writing.
    const TestImage snapshot(image);
    TestImage expected(image);
    ASSERT_EQ(DIImageResizeEx(expected.handle(), snapshot.handle(), 2, 2, 12, 9, 0, 0, 8, 6, INTERP_BILINEAR), 1);
    // The 12 x 9 destination at (2, 2) overlaps the 8 x 6 source at (0, 0), so writing straight
    // into the image would change source pixels before they are read.
    ASSERT_EQ(DIImageResizeEx(image.handle(), image.handle(), 2, 2, 12, 9, 0, 0, 8, 6, INTERP_BILINEAR), 1);
    EXPECT_EQ(image.Rows(), expected.Rows());
}

// Of the 40 destination columns 10 lie left of the image, which takes 10 * 20 / 40 = 5 columns off
// the source. The plain call therefore uses source x 2 + 5 = 7 and width 20 - 5 = 15, with
// destination width 30.
TEST(DIImageStretchMaskEx, ClipsLikeThePlainFormOnTheCutRegions) {
    TestImage mask(40, 10, 8);
    mask.FillPattern(3);
    TestImage viaEx(100, 10, 32);
    viaEx.FillOpaquePattern(5);
    TestImage viaPlain(viaEx);
    ASSERT_EQ(DIImageStretchMaskEx(viaEx.handle(), mask.handle(), -10, 0, 40, 10, 2, 0, 20, 10), 1);
    ASSERT_EQ(DIImageStretchMask(viaPlain.handle(), mask.handle(), 0, 0, 30, 10, 7, 0, 15, 10), 1);
    EXPECT_EQ(viaEx.Rows(), viaPlain.Rows());
}

// Here the cut is at the right and bottom: from (40, 25) only 10 of 20 columns and 5 of 10 rows
// fit in the 50 x 30 image. Half of each direction remains, so the source shrinks from 20 x 20 to
// 10 x 10 and its origin stays at (0, 0).
TEST(DIImageAlphaResizeEx, ClipsLikeThePlainFormOnTheCutRegions) {
    TestImage src(20, 20, 32);
    src.FillPattern(8);
    TestImage viaEx(50, 30, 32);
    viaEx.FillOpaquePattern(1);
    TestImage viaPlain(viaEx);
    ASSERT_EQ(DIImageAlphaResizeEx(viaEx.handle(), src.handle(), 40, 25, 20, 10, 0, 0, 20, 20, INTERP_BILINEAR), 1);
    ASSERT_EQ(DIImageAlphaResize(viaPlain.handle(), src.handle(), 40, 25, 10, 5, 0, 0, 10, 10, INTERP_BILINEAR), 1);
    EXPECT_EQ(viaEx.Rows(), viaPlain.Rows());
}

// The first region ends at column 0 and keeps nothing; the second starts at column 99 of 100 and
// keeps one column, which is still too few.
TEST(ResizeWrappersEx, RegionsThatKeepLessThanTwoPixelsWriteNothing) {
    TestImage dst(100, 10, 32);
    TestImage src(20, 10, 32);
    src.FillOpaquePattern(2);
    EXPECT_EQ(DIImageStretchMaskEx(dst.handle(), src.handle(), -40, 0, 40, 10, 0, 0, 20, 10), 0);
    EXPECT_EQ(DIImageAlphaResizeEx(dst.handle(), src.handle(), 99, 0, 10, 10, 0, 0, 20, 10, INTERP_BILINEAR), 0);
    for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
}

}  // namespace
