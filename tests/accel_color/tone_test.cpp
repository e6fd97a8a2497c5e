/*
 * The tests feed small images to the tone operations and compare whole 32-bit pixels with values
 * worked out by hand. Since the alpha byte is part of each comparison, and inputs mostly carry
 * distinct alphas, a change to alpha shows up as well. One table-driven test covers the refusals
 * that the operations share. The others pin down the arithmetic of one operation each, and the
 * last one separates failures that are logged from empty inputs that pass.
 */
#include "accel/accel_fixtures.h"

#include <rastrelle/accel_tone.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

// A w x 1 image of the given pixels (0xAARRGGBB), stored left to right.
OwnedImage Row(std::initializer_list<uint32_t> pixels) {
    OwnedImage image = MakeImage(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (uint32_t p : pixels) SetStoredPixel(image.get(), x++, 0, p);
    return image;
}

// Reads row by row, so two results are equal only when their pixels match in the same order; the
// sizes themselves are not compared.
std::vector<uint32_t> Pixels(void* image) {
    std::vector<uint32_t> v;
    for (int y = 0; y < DIGetHeight(image); ++y)
        for (int x = 0; x < DIGetWidth(image); ++x) v.push_back(StoredPixel(image, x, y));
    return v;
}

using ToneOp = int (*)(void*, void*);

// Fixes the reference colour so that WhiteBalance fits the two-pointer signature and can stand in
// the table with the rest.
int WhiteBalanceGrey(void* d, void* s) { return WhiteBalance(d, s, 128, 128, 128); }

const ToneOp kToneOps[] = {WhiteBalanceGrey, WhiteBalanceEx, AutoWhiteBalance, HistEqualization, HistogramStretch,
                           GammaCorrect};

}  // namespace

// Two outcomes are told apart in this file: a refusal returns 0, writes nothing and logs nothing,
// while a failure inside the accelerated library returns 0 and leaves a log line.
TEST(ToneOps, RefuseWithoutWritingOrLogging) {
    // Three kinds of unusable image: narrow has the right size but 24 bits per pixel, and empty is
    // a bare handle that was never given a size or pixels.
    OwnedImage good = MakeImage(2, 2, 0x80402010u), narrow = MakeImage(2, 2, 0, 24), empty(DICreate());
    OwnedImage small = MakeImage(1, 1, 0x11111111u);
    LogCapture log;
    for (ToneOp op : kToneOps) {
        OwnedImage out = MakeImage(2, 2, 0x11111111u);
        EXPECT_EQ(op(nullptr, good.get()), 0);
        EXPECT_EQ(op(out.get(), nullptr), 0);
        EXPECT_EQ(op(out.get(), empty.get()), 0);
        EXPECT_EQ(op(empty.get(), good.get()), 0);
        EXPECT_EQ(op(out.get(), narrow.get()), 0);
        EXPECT_EQ(op(narrow.get(), good.get()), 0);
        // An output too small for the input.
        EXPECT_EQ(op(small.get(), good.get()), 0);
        EXPECT_EQ(Pixels(out.get()), std::vector<uint32_t>(4, 0x11111111u));
        EXPECT_EQ(Pixels(small.get()), std::vector<uint32_t>(1, 0x11111111u));
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST(WhiteBalance, ShiftsTowardsTheReferenceGreyAndClamps) {
    // The second pixel has bytes near both ends of the range, so that an offset can push one past
    // 255.
    OwnedImage in = Row({0x7F808080u, 0x01FF00F0u}), out = MakeImage(2, 1);
    // A grey reference gives three zero offsets, hence an unchanged image.
    ASSERT_EQ(WhiteBalance(out.get(), in.get(), 128, 128, 128), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(in.get()));
    // Grey 159: offsets +59, +9, -41 for bytes 0, 1, 2.
    ASSERT_EQ(WhiteBalance(out.get(), in.get(), 100, 150, 200), 1);
    // In the second pixel, byte 0 is 240 + 59 = 299 and is held at 255, byte 1 is 0 + 9 = 9, and
    // byte 2 is 255 - 41 = 214 (0xD6).
    EXPECT_EQ(Pixels(out.get()), (std::vector<uint32_t>{0x7F5789BBu, 0x01D609FFu}));
}

TEST(WhiteBalanceEx, TowardsTheGreyOfTheChannelMeans) {
    OwnedImage in = Row({0x051E140Au, 0x0632281Eu}), out = MakeImage(2, 1);
    // Means 20, 30, 40; grey 31.9; offsets 11, 1, -8.
    ASSERT_EQ(WhiteBalanceEx(out.get(), in.get()), 1);
    // The fractions of the offsets are dropped towards zero: 31.85 - 20 gives 11 and 31.85 - 40
    // gives -8. The first pixel's bytes 10, 20, 30 thus become 21, 21, 22.
    EXPECT_EQ(Pixels(out.get()), (std::vector<uint32_t>{0x05161515u, 0x062A2929u}));
    // The two pixels mirror each other, so each channel has the mean 32 and there is nothing to
    // shift, although neither pixel is grey.
    OwnedImage equal = Row({0x01102030u, 0x02302010u});
    ASSERT_EQ(WhiteBalanceEx(out.get(), equal.get()), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(equal.get()));
}

TEST(AutoWhiteBalance, CorrectsOnlyACastOfTheNearWhitePixels) {
    OwnedImage out = MakeImage(2, 2);
    OwnedImage white = MakeImage(2, 2, 0xFFFFFFFFu);
    ASSERT_EQ(AutoWhiteBalance(out.get(), white.get()), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(white.get()));
    // Bytes 255, 235, 215: cr 11, cb -13, near-white, cast 24; the grey-world offsets are -23, -3, 16.
    OwnedImage cast = MakeImage(2, 2, 0x40D7EBFFu);
    ASSERT_EQ(AutoWhiteBalance(out.get(), cast.get()), 1);
    // The offsets turn 255, 235, 215 into 232, 232, 231, which is 0xE7E8E8 with byte 0 last.
    EXPECT_EQ(Pixels(out.get()), std::vector<uint32_t>(4, 0x40E7E8E8u));
    // This image has a clear cast too, but no pixel near white to measure it on, so it comes back
    // unchanged.
    OwnedImage dark = MakeImage(2, 2, 0x20102030u);
    ASSERT_EQ(AutoWhiteBalance(out.get(), dark.get()), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(dark.get()));
}

TEST(HistEqualization, SingleValueGoesToTheTopAndEmptyInputPasses) {
    OwnedImage in = MakeImage(3, 2, 0x12646464u), out = MakeImage(3, 2);
    // The one value present holds the whole cumulative count, so 0x64 maps to 255 whatever it was
    // before.
    ASSERT_EQ(HistEqualization(out.get(), in.get()), 1);
    EXPECT_EQ(Pixels(out.get()), std::vector<uint32_t>(6, 0x12FFFFFFu));
    // Two values, equally often: the lower maps to half way.
    OwnedImage two = Row({0x01000000u, 0x02FFFFFFu});
    ASSERT_EQ(HistEqualization(out.get(), two.get()), 1);
    // Half of the pixels are at or below 0, and 255 / 2 = 127.5 is rounded up to 128 (0x80).
    EXPECT_EQ(StoredPixel(out.get(), 0, 0), 0x01808080u);
    EXPECT_EQ(StoredPixel(out.get(), 1, 0), 0x02FFFFFFu);
    OwnedImage none = MakeImage(0, 0);
    // A 0 x 0 image still has a pixel pointer, unlike a bare DICreate() handle, which is why it
    // passes here and is not refused.
    ASSERT_TRUE(DIGetBits(none.get()));
    OwnedImage kept = MakeImage(1, 1, 0x55555555u);
    EXPECT_EQ(HistEqualization(kept.get(), none.get()), 1);
    EXPECT_EQ(StoredPixel(kept.get(), 0, 0), 0x55555555u);
}

TEST(HistogramStretch, MapsTheBinsAboveThresholdOntoTheFullRange) {
    // 98 pixels of 10 make the peak; one 200 pixel is above 0.5 % of it; lone bytes 5, 250, 105 are not.
    OwnedImage in = MakeImage(10, 10, 0x0A0A0A0Au), out = MakeImage(10, 10);
    SetStoredPixel(in.get(), 0, 0, 0x3369FA05u);
    SetStoredPixel(in.get(), 1, 0, 0x44C8C8C8u);
    ASSERT_EQ(HistogramStretch(out.get(), in.get()), 1);
    // The three colour bytes are counted together: 10 occurs 294 times, so the threshold is 1.47.
    // The value 200 occurs 3 times and passes, while 5, 250 and 105 occur once each. The range 10
    // to 200 is then stretched: 105 becomes 95 * 255 / 190 = 127.5, cut to 127 (0x7F), 250 is held
    // at 255 and 5 at 0.
    EXPECT_EQ(StoredPixel(out.get(), 0, 0), 0x337FFF00u);
    EXPECT_EQ(StoredPixel(out.get(), 1, 0), 0x44FFFFFFu);
    EXPECT_EQ(StoredPixel(out.get(), 5, 5), 0x0A000000u);
}

TEST(HistogramStretch, CopiesWhenThereIsNothingToStretch) {
    OwnedImage out = MakeImage(3, 1, 0x99999999u);
    // The values already span 0 to 255, so stretching would change nothing.
    OwnedImage full = Row({0x01000000u, 0x02FFFFFFu, 0x034D4D4Du});
    ASSERT_EQ(HistogramStretch(out.get(), full.get()), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(full.get()));
    // Only one bin is filled, so the range has no width to divide by, and the pixels are copied.
    OwnedImage top = Row({0x01FFFFFFu, 0x02FFFFFFu, 0x03FFFFFFu});
    ASSERT_EQ(HistogramStretch(out.get(), top.get()), 1);
    EXPECT_EQ(Pixels(out.get()), Pixels(top.get()));
}

TEST(GammaCorrect, ForwardGammaWithAlphaKept) {
    OwnedImage in = Row({0x07400301u, 0x08FFC080u}), out = MakeImage(3, 2, 0x99999999u);
    ASSERT_EQ(GammaCorrect(out.get(), in.get()), 1);
    // Near zero the curve is a straight line of slope 4.5: 1 gives 4.5, stored as 4, and 3 gives
    // 13.5, stored as 14 (0x0E).
    EXPECT_EQ(StoredPixel(out.get(), 0, 0), 0x077D0E04u);
    EXPECT_EQ(StoredPixel(out.get(), 1, 0), 0x08FFDDB4u);
    // The output is larger than the input here; what lies outside the input's area keeps its old
    // pixels.
    EXPECT_EQ(StoredPixel(out.get(), 2, 0), 0x99999999u);
    EXPECT_EQ(StoredPixel(out.get(), 0, 1), 0x99999999u);
}

TEST(ToneOps, AcceleratedFailuresLogTheirStatus) {
    OwnedImage none = MakeImage(0, 0), out = MakeImage(1, 1);
    LogCapture log;
    // The 0 x 0 input gets past the argument checks, and the library then rejects its size, so
    // each of these two calls adds one line.
    EXPECT_EQ(WhiteBalanceEx(out.get(), none.get()), 0);
    EXPECT_EQ(GammaCorrect(out.get(), none.get()), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>(2, L"ippStsSizeErr: Wrong value of data size"));
    // The pure pixel loops pass an empty input.
    EXPECT_EQ(WhiteBalance(out.get(), none.get(), 1, 2, 3), 1);
    EXPECT_EQ(AutoWhiteBalance(out.get(), none.get()), 1);
    EXPECT_EQ(HistogramStretch(out.get(), none.get()), 1);
    EXPECT_EQ(log.lines.size(), 2u);
}
