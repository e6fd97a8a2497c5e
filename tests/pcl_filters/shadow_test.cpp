/*
 * Tests the steps of a drop shadow and then the filter built on them. Mask blits, alpha
 * extraction, grey conversion and the framed blur are checked against worked values or a
 * pixel-by-pixel reference. The blur then supplies the expected shadow for the placement tests
 * through a shared helper, so a failure in the blur test should be settled first. Further cases
 * use one image as source and destination, or check that refused calls leave the destination as it
 * was.
 */
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>
#include <rastrelle/pcl_shadow.h>
#include <rastrelle/resize_wrappers.h>

#include "filter_images.h"

#include <gtest/gtest.h>

#include <climits>

using namespace filtertest;

namespace {

// The reference blur reads this outside the picture. Its white counts even at alpha 0, because
// whole pixels are compared and not just alpha.
const Bgra kClear{255, 255, 255, 0};

TEST(BltMaskEx8Percent, ScalesEachMaskValueAndClearsWhereItIsZero) {
    struct Case {
        int percent;
        uint8_t mask;
        Bgra expected;
    };
    const Bgra start{10, 20, 30, 40};
    // The new alpha is mask * percent / 100, cut to a whole number and held to 0..255: 201 * 50 /
    // 100 gives 100, 200 * 200 / 100 = 400 gives 255, and 99 * 1 / 100 gives 0. A result of 0 also
    // wipes the colour bytes. INT_MAX * 3 exceeds the range of int, yet has to end at 255 as well.
    for (const Case& c : {Case{100, 200, {10, 20, 30, 200}}, Case{50, 201, {10, 20, 30, 100}},
                          Case{0, 200, {0, 0, 0, 0}}, Case{100, 0, {0, 0, 0, 0}}, Case{1, 99, {0, 0, 0, 0}},
                          Case{200, 200, {10, 20, 30, 255}}, Case{-50, 200, {0, 0, 0, 0}},
                          Case{INT_MAX, 3, {10, 20, 30, 255}}}) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << int(c.mask));
        const auto dst = FilledImage(2, 2, 32, start);
        const auto mask = MakeImage(1, 1, 8);
        *mask->m_pBits = c.mask;
        ASSERT_EQ(BltMaskEx8(dst.get(), mask.get(), 1, 0, -1, -1, 0, 0, c.percent), 1);
        EXPECT_EQ(PixelOf(*dst, 1, 0), c.expected);
        EXPECT_EQ(PixelOf(*dst, 0, 0), start);
        EXPECT_EQ(PixelOf(*dst, 1, 1), start);
    }
}

// A return of 0 means the arguments were refused: a negative mask origin, a 24-bit or empty mask,
// a null or 24-bit destination. A position just past the right edge is valid and returns 1
// although no pixel is written.
TEST(BltMaskEx8Percent, Refusals) {
    const auto dst = FilledImage(3, 3, 32, Bgra{1, 2, 3, 4});
    const auto before = pcltest::PixelBytes(*dst);
    const auto mask = FilledImage(2, 2, 8, Bgra{9, 0, 0, 0});
    const auto wide = FilledImage(2, 2, 24, Bgra{9, 9, 9, 0});
    const auto colour = FilledImage(3, 3, 24, Bgra{1, 2, 3, 0});
    DibImage empty;
    EXPECT_EQ(BltMaskEx8(dst.get(), mask.get(), 0, 0, -1, -1, -1, 0, 100), 0);
    EXPECT_EQ(BltMaskEx8(dst.get(), mask.get(), 0, 0, -1, -1, 0, -1, 100), 0);
    EXPECT_EQ(BltMaskEx8(dst.get(), wide.get(), 0, 0, -1, -1, 0, 0, 100), 0);
    EXPECT_EQ(BltMaskEx8(dst.get(), &empty, 0, 0, -1, -1, 0, 0, 100), 0);
    EXPECT_EQ(BltMaskEx8(nullptr, mask.get(), 0, 0, -1, -1, 0, 0, 100), 0);
    EXPECT_EQ(BltMaskEx8(colour.get(), mask.get(), 0, 0, -1, -1, 0, 0, 100), 0);
    EXPECT_EQ(BltMaskEx8(dst.get(), mask.get(), 3, 0, -1, -1, 0, 0, 100), 1);  // nothing left after the clip
    EXPECT_EQ(pcltest::PixelBytes(*dst), before);
}

TEST(GetAlphaChannelImage, CopiesAlphaIntoTheColoursOfATwentyFourBitImage) {
    const auto src = RandomImage(3, 2, 32, 5);
    for (bool inPlace : {false, true}) {
        FCObjImage copy(*src);
        DibImage other;
        // The second pass hands over one object as source and destination, so alpha has to be read
        // before the 32-bit pixels give way to 24-bit ones.
        DibImage& dst = inPlace ? static_cast<DibImage&>(copy) : other;
        ASSERT_EQ(GetAlphaChannelImage(&copy, &dst), 1);
        EXPECT_EQ(rastrelle::ImageBitCount(dst), 24);
        ExpectPixels(dst, [&](int x, int y) {
            const uint8_t a = PixelOf(*src, x, y)[3];
            return Bgra{a, a, a, 0};
        });
    }
    const auto colour = RandomImage(3, 2, 24, 5);
    DibImage dst;
    EXPECT_EQ(GetAlphaChannelImage(colour.get(), &dst), 0);
    EXPECT_EQ(GetAlphaChannelImage(nullptr, &dst), 0);
    EXPECT_EQ(GetAlphaChannelImage(src.get(), nullptr), 0);
    EXPECT_EQ(dst.m_pInfo, nullptr);
}

TEST(ConvertGrayImage, MeansTheFirstThreeBytesIntoEightBits) {
    for (int bits : {24, 32}) {
        const auto src = RandomImage(5, 3, bits, 9);
        FCObjImage image(*src);
        ASSERT_EQ(ConvertGrayImage(&image), 1);
        ASSERT_EQ(rastrelle::ImageBitCount(image), 8);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const Bgra p = PixelOf(*src, x, y);
                // The bytes are promoted to int, so the sum, at most 765, cannot wrap, and the
                // division drops the remainder: 10, 20 and 31 give 61 / 3 = 20.
                EXPECT_EQ(rastrelle::RowFromTop(image, y)[x], (p[0] + p[1] + p[2]) / 3);
            }
    }
    const auto grey = MakeImage(2, 2, 8);
    EXPECT_EQ(ConvertGrayImage(grey.get()), 0);
    EXPECT_EQ(ConvertGrayImage(nullptr), 0);
}

// The shadow made step by step: the box over a frame with n + 1 transparent pixels before the
// picture, into the smaller frame's size, scaled bilinearly.
TEST(ShadowImplement3, IsTheFramedBoxBlurScaledToThePictureSizePlusHalfTheSide) {
    for (int size : {0, 2, 3, 6}) {
        SCOPED_TRACE(size);
        // Sides below 2 are raised to 2, so even a size of 0 blurs and adds one pixel: 6 x 4
        // becomes 7 x 5. Size 6 gives 9 x 7.
        const int n = std::max(size, 2);
        const auto src = RandomImage(6, 4, 32, unsigned(size));
        FCObjImage shadow(*src);
        ShadowImplement3(&shadow, size);
        ASSERT_EQ(rastrelle::ImageWidth(shadow), 6 + n / 2);
        ASSERT_EQ(rastrelle::ImageHeight(shadow), 4 + n / 2);

        // One of n + 1 and n + 8 is odd, so the two halves together come to n + 4: 12 columns for
        // n = 2 and 16 for n = 6.
        const int smallW = 6 + (n + 1) / 2 + (n + 8) / 2;
        const int smallH = 4 + (n + 1) / 2 + (n + 8) / 2;
        const auto small = MakeImage(smallW, smallH, 32);
        const auto sample = [&](int x, int y) { return PixelOr(*src, x - (n + 1), y - (n + 1), kClear); };
        // The small image starts n / 2 rows and columns into the frame: with n = 6 its pixel (0,
        // 0) is the box taken at frame position (3, 3).
        for (int y = 0; y < smallH; ++y)
            for (int x = 0; x < smallW; ++x) SetPixel(*small, x, y, ReferenceBox(sample, n, x + n / 2, y + n / 2, 32));
        const auto expected = MakeImage(6 + n / 2, 4 + n / 2, 32);
        ASSERT_EQ(DIImageResize(expected.get(), small.get(), INTERP_BILINEAR), 1);
        EXPECT_EQ(pcltest::PixelBytes(shadow), pcltest::PixelBytes(*expected));
    }
}

// One row of the placement table. alpha is the opacity in percent and comes last, whereas
// tagSHADOWDATA has the colour and alpha before the offsets.
struct ShadowCase {
    int smooth, offsetX, offsetY, alpha;
};

// An opaque picture with its shadow: the picture where it lies, the shadow's alpha scaled by
// the opacity where only the shadow lies, and the shadow colour with alpha 0 elsewhere.
void ExpectOpaquePictureWithShadow(const DibImage& result, const DibImage& picture, const ShadowCase& c,
                                   const Bgra& colour) {
    const int w = rastrelle::ImageWidth(picture), h = rastrelle::ImageHeight(picture);
    const int m = std::max(c.smooth, 2) / 2;
    // Either sign of an offset enlarges the result: a 10 x 5 picture with side 1 and offset -4, -6
    // gives 10 + 4 + 1 = 15 by 5 + 6 + 1 = 12.
    ASSERT_EQ(rastrelle::ImageWidth(result), w + std::abs(c.offsetX) + m);
    ASSERT_EQ(rastrelle::ImageHeight(result), h + std::abs(c.offsetY) + m);
    // ShadowImplement3 works in place, hence the copy. The cast holds only if the caller's picture
    // really is an FCObjImage.
    FCObjImage shadow(static_cast<const FCObjImage&>(picture));
    ShadowImplement3(&shadow, c.smooth);
    // A negative offset cannot put the shadow left of column 0, so the picture moves right
    // instead, and on each axis at least one of the two origins is 0. Offset 3, -2 puts the
    // picture at 0, 2 and the shadow at 3, 0.
    const int px = std::max(-c.offsetX, 0), py = std::max(-c.offsetY, 0);
    const int sx = std::max(c.offsetX, 0), sy = std::max(c.offsetY, 0);
    ExpectPixels(result, [&](int x, int y) {
        if (x >= px && x < px + w && y >= py && y < py + h) return PixelOf(picture, x - px, y - py);
        if (x < sx || x >= sx + w + m || y < sy || y >= sy + h + m) return Bgra{colour[0], colour[1], colour[2], 0};
        // Opacity above 100 is allowed and the result capped: 255 * 150 / 100 = 382 becomes 255,
        // while 200 * 60 / 100 gives 120.
        const int a = std::min(PixelOf(shadow, x - sx, y - sy)[3] * c.alpha / 100, 255);
        // Inside the shadow an alpha of 0 clears the colour too, as in the mask blit, whereas
        // pixels outside it keep the shadow colour.
        return a == 0 ? Bgra{0, 0, 0, 0} : Bgra{colour[0], colour[1], colour[2], uint8_t(a)};
    });
}

TEST(ImgAddShadow, PlacesPictureAndShadowByTheOffsets) {
    const Bgra colour{30, 60, 90, 0};
    for (const ShadowCase& c : {ShadowCase{0, 4, 6, 100}, ShadowCase{1, -4, -6, 100}, ShadowCase{2, 3, -2, 60},
                                ShadowCase{5, 0, 0, 100}, ShadowCase{4, -1, 7, 0}, ShadowCase{3, 2, 2, 150}}) {
        SCOPED_TRACE(testing::Message() << "smooth " << c.smooth << " offset " << c.offsetX << "," << c.offsetY
                                        << " alpha " << c.alpha);
        auto picture = RandomImage(10, 5, 32, unsigned(c.smooth + 3));
        // The helper's rule of picture over shadow holds only for full alpha, so the random alpha
        // bytes are overwritten.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x) rastrelle::Pixel32(*picture, x, y)[3] = 255;
        tagSHADOWDATA data{c.smooth, tagRGBQUAD{colour[0], colour[1], colour[2], 0}, c.alpha, c.offsetX, c.offsetY};
        const auto dst = MakeImage(1, 1, 32);
        ImgAddShadow(*dst, *picture, &data, nullptr);
        ExpectOpaquePictureWithShadow(*dst, *picture, c, colour);

        // With one image in both roles the bytes must still match, so the picture's pixels have to
        // survive until they are composed.
        FCObjImage same(*picture);
        ImgAddShadow0(same, &data, nullptr);
        EXPECT_EQ(pcltest::PixelBytes(same), pcltest::PixelBytes(*dst));
    }
}

TEST(ImgAddShadow, GivesTheSizeOfThePictureWithItsOffsetAndHalfTheBlur) {
    const auto picture = FilledImage(100, 50, 32, Bgra{1, 2, 3, 255});
    for (auto [ox, oy] : {std::pair{4, 6}, std::pair{-4, -6}}) {
        tagSHADOWDATA data{0, tagRGBQUAD{0, 0, 0, 0}, 100, ox, oy};
        const auto dst = MakeImage(1, 1, 32);
        ImgAddShadow(*dst, *picture, &data, nullptr);
        EXPECT_EQ(rastrelle::ImageWidth(*dst), 105);
        EXPECT_EQ(rastrelle::ImageHeight(*dst), 57);
        EXPECT_EQ(PixelOf(*dst, std::max(-ox, 0), std::max(-oy, 0)), (Bgra{1, 2, 3, 255}));
    }
}

TEST(ImgAddShadow, ATransparentPictureLeavesAlphaZeroEverywhere) {
    const auto picture = RandomImage(6, 4, 32, 13);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) rastrelle::Pixel32(*picture, x, y)[3] = 0;
    tagSHADOWDATA data{3, tagRGBQUAD{5, 6, 7, 0}, 100, 2, 1};
    const auto dst = MakeImage(1, 1, 32);
    ImgAddShadow(*dst, *picture, &data, nullptr);
    ASSERT_EQ(rastrelle::ImageWidth(*dst), 9);
    for (int y = 0; y < rastrelle::ImageHeight(*dst); ++y)
        for (int x = 0; x < rastrelle::ImageWidth(*dst); ++x) ASSERT_EQ(PixelOf(*dst, x, y)[3], 0);
}

TEST(ImgAddShadow, DoesNothingForUnusableImagesRecordsOrSizes) {
    const auto picture = FilledImage(4, 4, 32, Bgra{1, 2, 3, 255});
    tagSHADOWDATA data{2, tagRGBQUAD{}, 100, 1, 1};
    const auto colourDst = RandomImage(3, 3, 24, 1);
    const auto before = pcltest::PixelBytes(*colourDst);
    ImgAddShadow(*colourDst, *picture, &data, nullptr);
    EXPECT_EQ(pcltest::PixelBytes(*colourDst), before);

    const auto dst = RandomImage(3, 3, 32, 2);
    const auto dstBefore = pcltest::PixelBytes(*dst);
    const auto colourSrc = RandomImage(4, 4, 24, 3);
    ImgAddShadow(*dst, *colourSrc, &data, nullptr);
    ImgAddShadow(*dst, *picture, nullptr, nullptr);
    // INT_MIN has no positive counterpart in int, so the offset's size cannot be had by plain
    // negation, and the call has to give up before touching dst.
    tagSHADOWDATA far{2, tagRGBQUAD{}, 100, INT_MIN, 0};
    ImgAddShadow(*dst, *picture, &far, nullptr);
    tagSHADOWDATA huge{INT_MAX, tagRGBQUAD{}, 100, 0, 0};
    ImgAddShadow(*dst, *picture, &huge, nullptr);
    EXPECT_EQ(pcltest::PixelBytes(*dst), dstBefore);
    EXPECT_EQ(rastrelle::ImageWidth(*dst), 3);

    FCObjImage empty;
    ImgAddShadow(empty, *picture, &data, nullptr);
    EXPECT_EQ(empty.m_pInfo, nullptr);
}

TEST(AddShadow, TakesTheRecordsFieldsWithRedInTheLowByte) {
    auto picture = FilledImage(6, 4, 32, Bgra{200, 100, 50, 255});
    IMAGE_FILTER_PARAM param{};
    param.nFilterID = FILTER_SHADOW;
    param.nValue = 80;             // opacity
    param.nParam1 = 0x7F332211;    // red 0x11, green 0x22, blue 0x33
    param.nParam2 = 3;             // blur
    param.nParam3 = 2;             // offset
    param.nParam4 = -1;
    const auto dst = MakeImage(1, 1, 32);
    ASSERT_EQ(AddShadow(dst.get(), picture.get(), &param, nullptr), 1);
    // The record's top colour byte 0x7F has no part in the expected pixels, and 0x33 comes first
    // because Bgra starts with blue.
    ExpectOpaquePictureWithShadow(*dst, *picture, ShadowCase{3, 2, -1, 80}, Bgra{0x33, 0x22, 0x11, 0});

    const auto inPlace = FilledImage(6, 4, 32, Bgra{200, 100, 50, 255});
    ASSERT_EQ(AddShadow(inPlace.get(), inPlace.get(), &param, nullptr), 1);
    EXPECT_EQ(pcltest::PixelBytes(*inPlace), pcltest::PixelBytes(*dst));
}

TEST(AddShadow, ReturnsZeroWheneverNothingWasDone) {
    IMAGE_FILTER_PARAM param{};
    param.nValue = 100;
    const auto picture = FilledImage(4, 4, 32, Bgra{1, 2, 3, 255});
    const auto dst = MakeImage(2, 2, 32);
    const auto colourDst = MakeImage(2, 2, 24);
    DibImage empty;
    for (int bits : {16, 24}) {
        const auto src = RandomImage(4, 4, bits, 1);
        EXPECT_EQ(AddShadow(dst.get(), src.get(), &param, nullptr), 0) << bits;
    }
    EXPECT_EQ(AddShadow(dst.get(), &empty, &param, nullptr), 0);
    EXPECT_EQ(AddShadow(dst.get(), picture.get(), nullptr, nullptr), 0);
    EXPECT_EQ(AddShadow(colourDst.get(), picture.get(), &param, nullptr), 0);
    EXPECT_EQ(AddShadow(&empty, picture.get(), &param, nullptr), 0);
    EXPECT_EQ(rastrelle::ImageWidth(*dst), 2);
}

}  // namespace
