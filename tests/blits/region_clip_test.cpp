#include "core/region_clip.h"

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using blits_test::TestImage;
using rastrelle::ClippedRegion;
using rastrelle::ClipRegion;
using rastrelle::Region;

struct ClipCase {
    int dstW, dstH, srcW, srcH;
    Region region;
    ClippedRegion want;  // cols and rows of 0: nothing to visit
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    const Region& r = c.region;
    *os << c.dstW << "x" << c.dstH << " from " << c.srcW << "x" << c.srcH << ", region (" << r.x << ", " << r.y << ", "
        << r.w << ", " << r.h << ", " << r.srcX << ", " << r.srcY << ")";
}

class RegionClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(RegionClipTest, CutsTheRegionToBothImages) {
    const ClipCase& c = GetParam();
    TestImage dst(c.dstW, c.dstH, 32);
    TestImage src(c.srcW, c.srcH, 32);
    const auto got = ClipRegion(*dst.image(), *src.image(), c.region);
    ASSERT_TRUE(got.has_value());
    if (c.want.Empty()) {
        EXPECT_TRUE(got->Empty());
        return;
    }
    EXPECT_EQ(got->cols, c.want.cols);
    EXPECT_EQ(got->rows, c.want.rows);
    EXPECT_EQ(got->dstX, c.want.dstX);
    EXPECT_EQ(got->dstY, c.want.dstY);
    EXPECT_EQ(got->srcX, c.want.srcX);
    EXPECT_EQ(got->srcY, c.want.srcY);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionClipTest,
    testing::Values(
        // inside both
        ClipCase{20, 10, 8, 6, {2, 3, 4, 2, 1, 1}, {4, 2, 2, 3, 1, 1}},
        // -1 sizes take the source's size from its start
        ClipCase{20, 10, 8, 6, {0, 0, -1, -1, 2, 1}, {6, 5, 0, 0, 2, 1}},
        // negative positions cut the region's start and move the source start
        ClipCase{20, 10, 8, 6, {-3, -2, -1, -1, 0, 0}, {5, 4, 0, 0, 3, 2}},
        // past the destination's right and bottom edges
        ClipCase{10, 5, 20, 20, {7, 3, 10, 10, 0, 0}, {3, 2, 7, 3, 0, 0}},
        // past the source's right and bottom edges
        ClipCase{30, 30, 8, 6, {0, 0, 20, 20, 5, 4}, {3, 2, 0, 0, 5, 4}},
        // wholly right of, below, left of and above the destination
        ClipCase{10, 10, 8, 8, {10, 0, -1, -1, 0, 0}, {}}, ClipCase{10, 10, 8, 8, {0, 10, -1, -1, 0, 0}, {}},
        ClipCase{10, 10, 8, 8, {-8, 0, -1, -1, 0, 0}, {}}, ClipCase{10, 10, 8, 8, {0, -8, -1, -1, 0, 0}, {}},
        // source origin at or past the source's edges
        ClipCase{10, 10, 8, 8, {0, 0, -1, -1, 8, 0}, {}}, ClipCase{10, 10, 8, 8, {0, 0, 5, 5, 0, 9}, {}},
        // zero and negative sizes other than -1
        ClipCase{10, 10, 8, 8, {0, 0, 0, 5, 0, 0}, {}}, ClipCase{10, 10, 8, 8, {0, 0, -2, 5, 0, 0}, {}},
        // an empty source gives -1 sizes of 0
        ClipCase{10, 10, 0, 0, {0, 0, -1, -1, 0, 0}, {}},
        // extreme arguments do not wrap into a region
        ClipCase{10, 10, 8, 8, {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0}, {}},
        ClipCase{10, 10, 8, 8, {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0}, {}},
        ClipCase{10, 10, 8, 8, {-1, -1, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {}},
        ClipCase{10, 10, 8, 8, {INT_MIN, 0, -1, -1, INT_MAX, 0}, {}},
        ClipCase{10, 10, 8, 8, {2, 1, INT_MAX, INT_MAX, 0, 0}, {8, 8, 2, 1, 0, 0}}));

TEST(RegionClip, RefusesANegativeSourceOrigin) {
    TestImage dst(10, 10, 32);
    TestImage src(10, 10, 32);
    EXPECT_FALSE(ClipRegion(*dst.image(), *src.image(), {0, 0, -1, -1, -1, 0}).has_value());
    EXPECT_FALSE(ClipRegion(*dst.image(), *src.image(), {0, 0, -1, -1, 0, -1}).has_value());
    EXPECT_FALSE(ClipRegion(*dst.image(), *src.image(), {50, 50, 0, 0, INT_MIN, 0}).has_value());
}

}  // namespace
