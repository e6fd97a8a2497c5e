/*
 * Checks which source pixel Stretch and StretchSmooth take for each destination pixel. The sources
 * are tagged images, whose pixel at (x, y) equals Tag(x, y), so a wrong pick shows up as a wrong
 * tag. The other tests cover empty sizes, refusals that return 0, and one image serving as both
 * source and destination.
 */
#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"

#include <gtest/gtest.h>

using namespace geometry_test;
using rastrelle::ImageHeight;
using rastrelle::ImageWidth;

namespace {

struct StretchCase {
    int width, height, newWidth, newHeight;
};

// Destination pixel (c, r) is source pixel (c * W / newW, r * H / newH), to smaller and larger
// sizes alike.
TEST(StretchTest, TakesTheTruncatedProportionalPixel) {
    // The sizes cover halving, doubling, uneven ratios, growing in one direction while shrinking
    // in the other, no change and a single pixel. From 7 to 16 columns, the last one reads 15 * 7
    // / 16 = 6, the source's last.
    const StretchCase cases[] = {{200, 100, 100, 50}, {200, 100, 400, 200}, {3, 3, 2, 2},
                                 {7, 5, 16, 3},       {5, 9, 5, 9},         {10, 10, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight);
        // Both functions are held to the same picks, so StretchSmooth must not blend neighbours
        // here.
        for (auto* stretch : {&Stretch, &StretchSmooth}) {
            auto src = MakeTagged(c.width, c.height);
            DibImage dst;
            ASSERT_EQ(stretch(dst, *src, c.newWidth, c.newHeight), 1);
            ASSERT_EQ(ImageWidth(dst), c.newWidth);
            ASSERT_EQ(ImageHeight(dst), c.newHeight);
            for (int r = 0; r < c.newHeight; ++r)
                for (int col = 0; col < c.newWidth; ++col)
                    ASSERT_EQ(PixelAt(dst, col, r), Tag(col * c.width / c.newWidth, r * c.height / c.newHeight))
                        << col << "," << r;
        }
    }
}

TEST(StretchTest, HalvingAndDoublingPickEveryOtherPixelAndRepeatBlocks) {
    auto src = MakeTagged(200, 100);
    DibImage half, twice;
    ASSERT_EQ(Stretch(half, *src, 100, 50), 1);
    ASSERT_EQ(Stretch(twice, *src, 400, 200), 1);
    EXPECT_EQ(PixelAt(half, 37, 21), Tag(74, 42));
    // Columns 74 and 75 both halve to 37, rows 42 and 43 to 21.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(PixelAt(twice, 74 + dx, 42 + dy), Tag(37, 21));
}

TEST(StretchTest, EmptySizesAndSources) {
    auto src = MakeTagged(4, 4);
    DibImage dst;
    // A zero width is a success that yields an image 0 wide and keeps the requested height.
    EXPECT_EQ(Stretch(dst, *src, 0, 5), 1);
    EXPECT_EQ(ImageWidth(dst), 0);
    EXPECT_EQ(ImageHeight(dst), 5);

    // Only a source without width or height leaves pixels without a source pixel.
    auto flat = MakeImage(0, 5);
    // dst is still 0 x 5 from the call above, so this also needs a used destination to take the
    // new size.
    ASSERT_EQ(Stretch(dst, *flat, 3, 2), 1);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(PixelAt(dst, c, r), kTransparentWhite);
}

TEST(StretchTest, RefusalsLeaveTheDestination) {
    auto dst = MakeTagged(3, 3);
    auto src24 = MakeImage(4, 4, 24);
    DibImage empty;
    EXPECT_EQ(Stretch(*dst, *src24, 2, 2), 0);
    EXPECT_EQ(StretchSmooth(*dst, empty, 2, 2), 0);
    // Compared with a fresh tagged image after both refusals, one for a 24-bit source and one for
    // an empty source.
    EXPECT_TRUE(SamePixels(*dst, *MakeTagged(3, 3)));

    // A geometry the destination cannot take is reported, not written.
    auto src = MakeTagged(4, 4);
    GraphImage host;
    EXPECT_EQ(Stretch(host, *src, 2, 2), 0);
    EXPECT_EQ(Stretch(*dst, *src, -1, 2), 0);
}

TEST(StretchTest, SameImageAsDestinationAndSource) {
    // One case grows and one shrinks, as writing over source pixels that are still to be read
    // could go wrong in either direction.
    const StretchCase cases[] = {{9, 7, 20, 15}, {20, 15, 9, 7}};
    for (const auto& c : cases) {
        auto image = MakeTagged(c.width, c.height);
        DibImage expected;
        // The expected result comes from a separate copy, so that this call has no shared pixels.
        ASSERT_EQ(Stretch(expected, *Copy(*image), c.newWidth, c.newHeight), 1);
        ASSERT_EQ(Stretch(*image, *image, c.newWidth, c.newHeight), 1);
        EXPECT_TRUE(SamePixels(*image, expected));
    }
}

}  // namespace
