/*
 * Checks the box blur and the shadow, frame and pixel-address helpers built around it. Most blur
 * tests take a seeded random picture, keep the source apart from the image being blurred, and
 * compare each output pixel with a slow window sum computed from that source. The entry points
 * built on the blur are held to the same reference, with the alpha ramp added on top for one of
 * them. Small filled pictures give results that can be worked out by hand, and refused input must
 * leave the bytes as they were.
 */
#include <rastrelle/handles.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_shadow.h>

#include "filter_images.h"

#include <gtest/gtest.h>

using namespace filtertest;

namespace {

const Bgra kZero{0, 0, 0, 0};

// The size goes to the blur exactly as listed. Only the reference raises it to 2, so the cases 0
// and 1 show that the blur does its own raising.
struct BoxCase {
    int width, height, size;
};

// Sizes below 2 act as 2; odd and even sides; windows wider than the picture.
const BoxCase kBoxCases[] = {{5, 4, 0}, {5, 4, 1}, {5, 4, 2}, {6, 5, 3}, {4, 6, 4}, {7, 3, 5}, {3, 2, 8}, {1, 1, 3}};

// Zero margins weigh nothing at 32 bits, where each pixel weighs its alpha, and darken the
// edges at 24 bits, where every pixel weighs 255.
TEST(ImgBlurBox, MatchesTheWindowSumsOverAPictureWithZeroMargins) {
    for (int bits : {24, 32})
        for (const BoxCase& c : kBoxCases) {
            SCOPED_TRACE(testing::Message() << bits << " bits " << c.width << "x" << c.height << " size " << c.size);
            const auto source = RandomImage(c.width, c.height, bits, 7u + c.size);
            // The blur overwrites its image, so it gets a copy. The lambda below must keep reading
            // unblurred pixels from the source.
            FCObjImage image(*source);
            ImgBlur_Box(image, c.size, 0, nullptr);
            const auto sample = [&](int x, int y) { return PixelOr(*source, x, y, kZero); };
            ExpectPixels(image, [&](int x, int y) { return ReferenceBox(sample, std::max(c.size, 2), x, y, bits); });
        }
}

TEST(ImgBlurBox, OpaqueCornerKeepsItsColourWhileAlphaFalls) {
    const auto image = FilledImage(3, 3, 32, Bgra{10, 20, 30, 255});
    ImgBlur_Box(*image, 3, 0, nullptr);
    // Alpha is 4 * 255 / 9 = 113.3, cut to 113. Blue is 4 * 10 * 255 / (4 * 255) = 10: the outside
    // pixels have alpha 0 and so have no say in the colour.
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{10, 20, 30, 113}));  // 4 of 9 window pixels inside
    EXPECT_EQ(PixelOf(*image, 1, 1), (Bgra{10, 20, 30, 255}));
    // At the middle of the right edge 6 of 9 pixels are inside: 6 * 255 / 9 = 170.
    EXPECT_EQ(PixelOf(*image, 2, 1), (Bgra{10, 20, 30, 170}));
}

// A window of 182 x 182 opaque white pixels sums beyond 32 bits.
TEST(ImgBlurBox, WindowsTooWideForThirtyTwoBitSums) {
    // 182 is the smallest side that matters: 182 * 182 * 255 * 255 = 2,153,888,100 passes the
    // signed limit of 2,147,483,647, while a side of 181 gives 2,130,284,025 and still fits.
    const auto image = FilledImage(182, 182, 32, Bgra{255, 255, 255, 255});
    ImgBlur_Box(*image, 182, 0, nullptr);
    // Half of 182 is 91, so the window of this pixel runs from 0 to 181 on both axes and covers
    // the picture exactly.
    EXPECT_EQ(PixelOf(*image, 91, 91), (Bgra{255, 255, 255, 255}));
    // 91 * 91 is a quarter of the window, and 255 / 4 = 63.75 is cut to 63.
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{255, 255, 255, 63}));  // 91 x 91 of the window inside
}

TEST(ImgBlurBox, CopiedEdgesKeepAnOpaqueImageOpaqueAtEveryDepth) {
    for (int bits : {24, 32}) {
        const auto image = FilledImage(4, 3, bits, Bgra{40, 50, 60, 255});
        // The third argument is 1 here, where the tests above pass 0. With zero margins a 24-bit
        // corner would fall to 40 * 4 / 9 = 17 in blue; with copied edges it stays 40.
        ImgBlur_Box(*image, 3, 1, nullptr);
        ExpectPixels(*image, [&](int, int) { return Bgra{40, 50, 60, uint8_t(bits == 32 ? 255 : 0)}; });
    }
}

TEST(ImgBlurBox, ReportsEachRowAndLeavesOtherDepthsAlone) {
    ProgressLog progress;
    const auto image = RandomImage(3, 4, 32, 3);
    ImgBlur_Box(*image, 2, 0, &progress);
    // A row is reported as its index * 100 / height, so four rows end at 75 and 100 is not sent.
    EXPECT_EQ(progress.reports, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(progress.starts, 0);

    for (int bits : {8, 16}) {
        const auto other = RandomImage(4, 4, bits, 5);
        const auto before = pcltest::PixelBytes(*other);
        ImgBlur_Box(*other, 3, 0, &progress);
        EXPECT_EQ(pcltest::PixelBytes(*other), before);
    }
    FCObjImage empty;
    ImgBlur_Box(empty, 3, 0, &progress);
    EXPECT_EQ(empty.m_pInfo, nullptr);
    // The log still holds the four reports of the first call, which shows that the refused depths
    // and the empty image reported nothing.
    EXPECT_EQ(progress.reports.size(), 4u);
}

TEST(ShadowImplement, BlursThirtyTwoBitImagesOnlyWithZeroMargins) {
    const auto source = RandomImage(5, 4, 32, 17);
    FCObjImage image(*source);
    ShadowImplement(image, 3);
    const auto sample = [&](int x, int y) { return PixelOr(*source, x, y, kZero); };
    ExpectPixels(image, [&](int x, int y) { return ReferenceBox(sample, 3, x, y, 32); });

    // Same size and seed at 24 bits. ImgBlur_Box accepts this depth, but ShadowImplement must
    // leave it byte for byte.
    const auto colour = RandomImage(5, 4, 24, 17);
    const auto before = pcltest::PixelBytes(*colour);
    ShadowImplement(*colour, 3);
    EXPECT_EQ(pcltest::PixelBytes(*colour), before);
}

TEST(GaussBlur, IsTheBoxBlurOfSourceIntoADestinationOfItsSize) {
    IMAGE_FILTER_PARAM param{};
    for (int size : {0, 2, 3, 6}) {
        SCOPED_TRACE(size);
        param.nValue = size;
        const auto source = RandomImage(6, 5, 32, 23u + size);
        DibImage dst;  // empty: takes the source's geometry
        ASSERT_EQ(GaussBlur(&dst, source.get(), &param, nullptr), 1);
        // The outside is transparent white, yet it weighs nothing because its alpha is 0, so the
        // result equals that of zero margins.
        const auto sample = [&](int x, int y) { return PixelOr(*source, x, y, Bgra{255, 255, 255, 0}); };
        ExpectPixels(dst, [&](int x, int y) { return ReferenceBox(sample, std::max(size, 2), x, y, 32); });
    }
}

TEST(GaussBlur, BlursInPlaceWhenGivenOneImage) {
    IMAGE_FILTER_PARAM param{};
    param.nValue = 3;
    const auto source = RandomImage(4, 4, 32, 29);
    // Source and destination are one object in the call below, so the untouched original has to
    // survive in source for the reference.
    FCObjImage image(*source);
    ASSERT_EQ(GaussBlur(&image, &image, &param, nullptr), 1);
    const auto sample = [&](int x, int y) { return PixelOr(*source, x, y, kZero); };
    ExpectPixels(image, [&](int x, int y) { return ReferenceBox(sample, 3, x, y, 32); });
}

TEST(GaussBlur, RefusesWithoutTouchingTheDestination) {
    IMAGE_FILTER_PARAM param{};
    param.nValue = 3;
    const auto dst = RandomImage(3, 3, 32, 31);
    const auto before = pcltest::PixelBytes(*dst);
    DibImage empty;
    // 24 bits is refused here although the box blur itself handles it; GaussBlur takes 32-bit
    // sources only.
    for (int bits : {16, 24}) {
        const auto source = RandomImage(3, 3, bits, 1);
        EXPECT_EQ(GaussBlur(dst.get(), source.get(), &param, nullptr), 0) << bits;
    }
    const auto source = RandomImage(3, 3, 32, 1);
    EXPECT_EQ(GaussBlur(dst.get(), &empty, &param, nullptr), 0);
    EXPECT_EQ(GaussBlur(dst.get(), source.get(), nullptr, nullptr), 0);
    // Compared once, after all the refusals, so one stray write by an earlier call would show here
    // too.
    EXPECT_EQ(pcltest::PixelBytes(*dst), before);
}

TEST(ShadowImplement2, RampsTheUpperHalfOfTheMeanAlphaInEveryColumn) {
    const auto opaque = FilledImage(4, 3, 32, Bgra{9, 8, 7, 255});
    // Inner pixels have a mean alpha of 255, giving 2 * 255 - 256 = 254. Along the left and top
    // edges 2 of 4 pixels count, so the mean is 127, below the threshold of 128, and the result is
    // 0.
    ShadowImplement2(opaque.get(), 2);
    // Window of side 2: the pixel, its left and upper neighbours and the upper-left one.
    ExpectPixels(*opaque, [](int x, int y) { return Bgra{9, 8, 7, uint8_t(x > 0 && y > 0 ? 254 : 0)}; });

    const auto source = RandomImage(5, 4, 32, 37);
    FCObjImage image(*source);
    ShadowImplement2(&image, 3);
    const auto sample = [&](int x, int y) { return PixelOr(*source, x, y, kZero); };
    ExpectPixels(image, [&](int x, int y) {
        Bgra p = ReferenceBox(sample, 3, x, y, 32);
        // A mean of 128 gives 0, 200 gives 144 and 255 gives 254. Colour stays as the box blur
        // left it, even where alpha drops to 0.
        p[3] = p[3] < 128 ? 0 : uint8_t(2 * p[3] - 256);
        return p;
    });
}

TEST(ExpandFrame, AddsTransparentWhiteMarginsAroundTheRowsAsStored) {
    const auto source = RandomImage(3, 2, 32, 41);
    // The last four arguments are the left, top, right and bottom margins: width 3 + 1 + 3 = 7,
    // height 2 + 2 + 1 = 5. Source pixel (0, 0) lands on (1, 2).
    void* frame = ExpandFrame(source.get(), 0, 1, 2, 3, 1);
    ASSERT_NE(frame, nullptr);
    const auto& image = *static_cast<DibImage*>(frame);
    EXPECT_EQ(DIGetWidth(frame), 7);
    EXPECT_EQ(DIGetHeight(frame), 5);
    EXPECT_EQ(DIGetBitCount(frame), 32);
    ExpectPixels(image, [&](int x, int y) { return PixelOr(*source, x - 1, y - 2, Bgra{255, 255, 255, 0}); });
    DIDestroy(frame);

    // The two variants get 7 as second argument instead of 0 and must still give the same picture.
    for (auto frameOf : {ExpandFrame2, ExpandFrame3}) {
        void* same = frameOf(source.get(), 7, 1, 2, 3, 1);
        ASSERT_NE(same, nullptr);
        ExpectPixels(*static_cast<DibImage*>(same),
                     [&](int x, int y) { return PixelOr(*source, x - 1, y - 2, Bgra{255, 255, 255, 0}); });
        DIDestroy(same);
    }
}

TEST(ExpandFrame, RefusesNegativeMarginsAndNullImages) {
    const auto source = RandomImage(3, 2, 32, 43);
    EXPECT_EQ(ExpandFrame(source.get(), 0, -1, 0, 0, 0), nullptr);
    EXPECT_EQ(ExpandFrame(source.get(), 0, 0, 0, 2, -1), nullptr);
    EXPECT_EQ(ExpandFrame(nullptr, 0, 1, 1, 1, 1), nullptr);
    // A right margin of 0x7FFFFFFF added to 3 + 1 does not fit an int, so the new width has to be
    // checked before it is used.
    EXPECT_EQ(ExpandFrame(source.get(), 0, 1, 1, 0x7FFFFFFF, 1), nullptr);
}

TEST(GetMyBits, AddressesFourBytesPerPixelFromTheTop) {
    for (int bits : {24, 32}) {
        const auto image = MakeImage(5, 3, bits);
        void* handle = image.get();
        // Picture row 0 of three is stored row 2, hence two pitches. Column 2 adds 8 bytes even at
        // 24 bits, where pixels are 3 bytes wide.
        EXPECT_EQ(GetMyBits(handle, 2, 0), DIGetBits(handle) + 2 * DIGetPitch(handle) + 8) << bits;
        EXPECT_EQ(GetMyBits(handle, 1, 2), DIGetBits(handle) + 4) << bits;
    }
    DibImage empty;
    EXPECT_EQ(GetMyBits(&empty, 0, 0), nullptr);
    EXPECT_EQ(GetMyBits(nullptr, 0, 0), nullptr);
}

}  // namespace
