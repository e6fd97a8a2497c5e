/*
 * MakeImageFrame turns the alpha of a source into a silhouette, grows it by the radius and fills
 * it with one colour, with a softened edge. The tests use an opaque square, so each expected alpha
 * is a plain fraction of the opacity. They go on to the opacity range, the alpha threshold, radius
 * 0, use in place, and the difference between a silent refusal and a logged failure.
 */
#include "filter_images.h"

#include <rastrelle/accel_filters.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

// Three different values, so that swapped colour channels would be noticed.
constexpr unsigned char kBlue = 0x11, kGreen = 0x22, kRed = 0x33;

uint32_t Outline(uint32_t alpha) { return alpha << 24 | kRed << 16 | kGreen << 8 | kBlue; }

// The frame of radius 3 around an opaque 10 x 10 source, at the opacity.
OwnedImage FrameOfOpaqueSquare(int opacity) {
    OwnedImage s = MakeImage(10, 10, 0xFF000000u), d(DICreate());
    // An ASSERT here would not compile, since it returns without a value and this helper returns
    // an image.
    EXPECT_EQ(MakeImageFrame(d.get(), s.get(), kBlue, kGreen, kRed, opacity, 3), 1);
    return d;
}

}  // namespace

// D is 10 + 2 * 3 = 16 on each side. The edge is softened by a 3 x 3 mean: 255 * 6 / 9 = 170 on a
// straight side and 255 / 9 = 28 in a corner.
TEST(MakeImageFrame, OutlineOfTheGrownSilhouette) {
    OwnedImage d = FrameOfOpaqueSquare(255);
    ASSERT_EQ(DIGetWidth(d.get()), 16);
    ASSERT_EQ(DIGetHeight(d.get()), 16);
    EXPECT_EQ(StoredPixel(d.get(), 8, 8), Outline(255));  // S's own pixels are not drawn
    EXPECT_EQ(StoredPixel(d.get(), 0, 7), Outline(170));  // the soft edge: 6 of 9 cells covered
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), Outline(28));   // the rounded corner keeps 1 of 9
    EXPECT_EQ(StoredPixel(d.get(), 15, 15), Outline(28));
}

TEST(MakeImageFrame, OpacityScalesAlphaWithinItsRange) {
    // The temporary image lives until the end of the full statement, so its handle is still valid
    // inside StoredPixel.
    EXPECT_EQ(StoredPixel(FrameOfOpaqueSquare(128).get(), 8, 8), Outline(128));
    EXPECT_EQ(StoredPixel(FrameOfOpaqueSquare(300).get(), 8, 8), Outline(255));
    // An opacity below the range acts as 0. The colour bytes are still written, so the pixel is
    // not 0 as it is where there is no silhouette.
    EXPECT_EQ(StoredPixel(FrameOfOpaqueSquare(-5).get(), 8, 8), Outline(0));
}

TEST(MakeImageFrame, SilhouetteThreshold) {
    for (uint32_t alpha : {0u, 50u, 51u}) {
        // The source is white at each alpha, which shows that alpha alone decides: 50 is still
        // outside the silhouette and 51 is inside.
        OwnedImage s = MakeImage(10, 10, alpha << 24 | 0xFFFFFF), d(DICreate());
        ASSERT_EQ(MakeImageFrame(d.get(), s.get(), kBlue, kGreen, kRed, 255, 3), 1);
        ASSERT_EQ(DIGetWidth(d.get()), 16);
        EXPECT_EQ(StoredPixel(d.get(), 8, 8), alpha == 51 ? Outline(255) : 0u) << alpha;
        if (alpha < 51) {
            // Without a silhouette D is still resized, and its 16 * 16 = 256 pixels are all
            // cleared.
            EXPECT_EQ(AllPixels(d.get()), std::vector<uint32_t>(256, 0u));
        }
    }
}

TEST(MakeImageFrame, RadiusZeroCopiesTheSource) {
    OwnedImage s = MakeScrambled(4, 3), d = MakeImage(7, 7);
    // With radius 0 no outline is drawn: the colours and the opacity have no effect, and the 7 x 7
    // destination takes on the size of the source.
    ASSERT_EQ(MakeImageFrame(d.get(), s.get(), kBlue, kGreen, kRed, 255, 0), 1);
    EXPECT_EQ(DIGetWidth(d.get()), 4);
    EXPECT_EQ(AllPixels(d.get()), AllPixels(s.get()));
}

TEST(MakeImageFrame, DestinationMayBeTheSource) {
    OwnedImage s = MakeImage(6, 5, 0xFF000000u), copy = MakeImage(6, 5, 0xFF000000u), d(DICreate());
    ASSERT_EQ(MakeImageFrame(d.get(), copy.get(), kBlue, kGreen, kRed, 200, 2), 1);
    // The image grows from 6 x 5 to 10 x 9 while it is also the source, so the result must match
    // the one made from a separate copy.
    ASSERT_EQ(MakeImageFrame(s.get(), s.get(), kBlue, kGreen, kRed, 200, 2), 1);
    EXPECT_EQ(AllPixels(s.get()), AllPixels(d.get()));
}

TEST(MakeImageFrame, Refusals) {
    OwnedImage s = MakeImage(4, 4, 0xFF000000u), narrow = MakeImage(4, 4, 0, 24), d = MakeImage(1, 1, 7);
    LogCapture log;
    // A negative radius is refused without a log line and without a resize, unlike in the blurs.
    EXPECT_EQ(MakeImageFrame(d.get(), s.get(), 0, 0, 0, 255, -1), 0);
    EXPECT_EQ(MakeImageFrame(nullptr, s.get(), 0, 0, 0, 255, 1), 0);
    EXPECT_EQ(MakeImageFrame(d.get(), narrow.get(), 0, 0, 0, 255, 1), 0);
    EXPECT_EQ(MakeImageFrame(d.get(), nullptr, 0, 0, 0, 255, 1), 0);
    EXPECT_EQ(DIGetWidth(d.get()), 1);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), 7u);
    EXPECT_TRUE(log.lines.empty());
}

TEST(MakeImageFrame, RadiusTooLargeForAnyDestinationFailsWithOneLine) {
    OwnedImage s = MakeImage(4, 4, 0xFF000000u), d(DICreate());
    LogCapture log;
    // The side of 200000004 still fits an int, but no image that large can be made. The test fixes
    // the number of lines and leaves their text open.
    EXPECT_EQ(MakeImageFrame(d.get(), s.get(), 0, 0, 0, 255, 100000000), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}
