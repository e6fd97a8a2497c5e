/*
 * The two box blurs are checked on a uniform square, where a result is simply the share of the
 * window that holds source pixels. Both enlarge the destination by the radius on each side, but
 * they differ in where the source is placed and in what lies around it. The remaining tests run
 * both functions through one loop, covering use in place, negative radii and refusals.
 */
#include "filter_images.h"

#include <rastrelle/accel_filters.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

// A radius of 2 gives a window of 25 cells, so each covered cell adds exactly 250 / 25 = 10 and
// the expected values need no rounding.
constexpr uint32_t kFull = Grey4(250);

}  // namespace

// The source is not centred: pixel (x, y) of D averages the window around (x, y) of S, and cells
// outside S count as 0. The result therefore fades out towards the right and bottom.
TEST(BlurImageEx, BlurWithSourcesOriginAtTheDestinationsOrigin) {
    OwnedImage s = MakeImage(10, 10, kFull), d(DICreate());
    ASSERT_EQ(BlurImageEx(d.get(), s.get(), 2), 1);
    ASSERT_EQ(DIGetWidth(d.get()), 14);
    ASSERT_EQ(DIGetHeight(d.get()), 14);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), Grey4(90));  // 9 of 25 cells inside S
    EXPECT_EQ(StoredPixel(d.get(), 5, 5), kFull);
    EXPECT_EQ(StoredPixel(d.get(), 11, 5), Grey4(50));  // only S's column 9 is in reach
    for (int i = 0; i < 14; ++i)
        for (int edge : {12, 13}) {
            // At column 12 the window starts at column 10, one past the last column of S, so
            // nothing is covered; the same holds for rows.
            EXPECT_EQ(StoredPixel(d.get(), edge, i), 0u);
            EXPECT_EQ(StoredPixel(d.get(), i, edge), 0u);
        }
}

// The ring repeats the edge of S, so D is 250 throughout before the blur, and the fading comes
// from the zeros outside D. That makes the result symmetric, unlike BlurImageEx.
TEST(BlurImage, CentredCopyWithReplicatedRingBlurredOverZeros) {
    OwnedImage s = MakeImage(10, 10, kFull), d = MakeImage(3, 3, 0x11111111u);
    ASSERT_EQ(BlurImage(d.get(), s.get(), 2), 1);
    ASSERT_EQ(DIGetWidth(d.get()), 14);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), Grey4(90));
    EXPECT_EQ(StoredPixel(d.get(), 13, 13), Grey4(90));
    EXPECT_EQ(StoredPixel(d.get(), 0, 7), Grey4(150));  // 15 of 25 cells inside D
    EXPECT_EQ(StoredPixel(d.get(), 7, 7), kFull);
}

TEST(Blurs, DestinationMayBeTheSource) {
    for (auto blur : {BlurImage, BlurImageEx}) {
        OwnedImage s = MakeScrambled(5, 4), copy = MakeScrambled(5, 4), d(DICreate());
        ASSERT_EQ(blur(d.get(), copy.get(), 1), 1);
        // The image grows from 5 x 4 to 7 x 6 in this call, so the source pixels have to be taken
        // before the destination is resized.
        ASSERT_EQ(blur(s.get(), s.get(), 1), 1);
        EXPECT_EQ(AllPixels(s.get()), AllPixels(d.get()));
    }
}

TEST(Blurs, ANegativeRadiusResizesThenFailsWithOneLine) {
    for (auto blur : {BlurImage, BlurImageEx}) {
        OwnedImage s = MakeImage(10, 10, kFull), d(DICreate());
        LogCapture log;
        EXPECT_EQ(blur(d.get(), s.get(), -1), 0);
        // The width becomes 10 - 2 = 8 even though the call fails: D is resized before the library
        // rejects the radius.
        EXPECT_EQ(DIGetWidth(d.get()), 8);
        EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size"}));
    }
    OwnedImage s = MakeImage(10, 10, kFull), d(DICreate());
    LogCapture log;
    EXPECT_EQ(BlurImageEx(d.get(), s.get(), -6), 0);  // D cannot be -2 x -2
    // The -2 in this line is the status number of ippStsErr; that D's side would also be 10 - 12 =
    // -2 is a coincidence.
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsErr: Unknown/unspecified error, -2"}));
}

TEST(Blurs, Refusals) {
    OwnedImage s = MakeImage(2, 2, kFull), narrow = MakeImage(2, 2, 0, 24), empty(DICreate()), d = MakeImage(1, 1, 7);
    LogCapture log;
    for (auto blur : {BlurImage, BlurImageEx}) {
        EXPECT_EQ(blur(nullptr, s.get(), 1), 0);
        EXPECT_EQ(blur(d.get(), nullptr, 1), 0);
        EXPECT_EQ(blur(d.get(), narrow.get(), 1), 0);
        EXPECT_EQ(blur(d.get(), empty.get(), 1), 0);
    }
    // A refusal comes before the resize, so D keeps its 1 x 1 size as well as its pixel.
    EXPECT_EQ(DIGetWidth(d.get()), 1);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), 7u);
    EXPECT_TRUE(log.lines.empty());
}
