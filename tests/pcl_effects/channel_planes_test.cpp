/*
 * Runs the effects that split an image into 8-bit channel planes, join planes again, count
 * colours, find an unused colour and convert to grey. Each test builds an image with known pixels,
 * passes it to the code under test and reads the answer from the image, the planes or the effect's
 * own fields. Some effect objects run twice, to show that no result is carried over.
 */
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "effect_images.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace pcltest;

namespace {

// The byte offset equals x only at 8 bits a pixel, so the depth has to be known before this is
// called.
uint8_t PlaneAt(const DibImage& plane, int x, int y) { return rastrelle::RowFromTop(plane, y)[x]; }

// Pixel (x, y): blue 10 x + y, green 100 + x, red 200 + y, alpha 7.
std::unique_ptr<FCObjImage> ColourImage(int bitCount) {
    // The channels lie in separate ranges, blue 0 to 21, green 100 to 102 and red 200 to 201, so
    // swapped planes cannot pass. At 24 bits SetPixel drops the alpha.
    auto image = MakeImage(3, 2, bitCount);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) SetPixel(*image, x, y, {uint8_t(10 * x + y), uint8_t(100 + x), uint8_t(200 + y), 7});
    return image;
}

TEST(ChannelPlanes, SplitThenCombineRestoresColourWithOpaqueAlpha) {
    for (int bitCount : {24, 32}) {
        auto image = ColourImage(bitCount);
        const auto before = PixelBytes(*image);
        FCObjImage red, green, blue;
        FCPixelSpliteChannel_RGB split(&red, &green, &blue);
        SinglePixelProcessProc(image.get(), split, nullptr);
        EXPECT_EQ(PixelBytes(*image), before);
        for (const FCObjImage* plane : {&red, &green, &blue}) {
            ASSERT_EQ(plane->m_pInfo->biBitCount, 8);
            ASSERT_EQ(plane->m_pInfo->biWidth, 3);
            ASSERT_EQ(plane->m_pInfo->biHeight, 2);
        }
        EXPECT_EQ(PlaneAt(blue, 2, 1), 21);
        EXPECT_EQ(PlaneAt(green, 2, 1), 102);
        EXPECT_EQ(PlaneAt(red, 0, 1), 201);

        // The target starts without an image, so combining has to create it, at 32 bits even when
        // the planes came from 24. No plane carries alpha, so 255 is expected and not the source's
        // 7.
        FCObjImage merged;
        FCPixelCombineChannel_RGB combine(&red, &green, &blue);
        SinglePixelProcessProc(&merged, combine, nullptr);
        ASSERT_EQ(merged.m_pInfo->biBitCount, 32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(PixelOf(merged, x, y), (Bgra{uint8_t(10 * x + y), uint8_t(100 + x), uint8_t(200 + y), 255}));
    }
}

TEST(ChannelPlanes, SplitEndsBeforeAnyPixelWithoutUsablePlanes) {
    auto image = ColourImage(32);
    const auto before = PixelBytes(*image);
    FCObjImage red, green;
    FCPixelSpliteChannel_RGB missing(&red, &green, nullptr);
    SinglePixelProcessProc(image.get(), missing, nullptr);
    // The source doubles as the green plane. Making it an 8-bit plane would destroy the pixels
    // still to be read, hence the check that its depth stays 32.
    FCPixelSpliteChannel_RGB itself(&red, image.get(), &green);
    SinglePixelProcessProc(image.get(), itself, nullptr);
    EXPECT_EQ(image->m_pInfo->biBitCount, 32);
    EXPECT_EQ(PixelBytes(*image), before);
}

// Planes missing, of different sizes or not 8-bit neither re-create nor reach the image.
TEST(ChannelPlanes, CombineRefusesPlanesThatDoNotCoverTheImage) {
    auto small = MakeImage(2, 2, 8), wide = MakeImage(3, 2, 8), deep = MakeImage(3, 2, 24);
    struct Planes {
        FCObjImage *red, *green, *blue;
    };
    // In turn: blue is 2 wide against 3, green is missing, and the sizes fit but the depth is 24.
    for (const Planes& p : {Planes{wide.get(), wide.get(), small.get()}, Planes{wide.get(), nullptr, wide.get()},
                            Planes{deep.get(), deep.get(), deep.get()}}) {
        auto image = ColourImage(32);
        const auto before = PixelBytes(*image);
        FCPixelCombineChannel_RGB combine(p.red, p.green, p.blue);
        SinglePixelProcessProc(image.get(), combine, nullptr);
        EXPECT_EQ(image->m_pInfo->biWidth, 3);
        EXPECT_EQ(PixelBytes(*image), before);
    }
}

TEST(ColourCount, CountsDistinctColoursIgnoringAlpha) {
    auto single = FilledImage(3, 3, 32, {1, 2, 3, 4});
    FCPixelColorsCount count;
    SinglePixelProcessProc(single.get(), count, nullptr);
    EXPECT_EQ(count.m_nCount, 1);

    auto row = RowImage({{1, 2, 3, 4}, {1, 2, 3, 9}, {3, 2, 1, 4}, {0, 0, 0, 0}, {3, 2, 1, 0}}, 32);
    // Second run of the same object: five pixels hold three colours, since two of them recur with
    // another alpha. The count starts again, so it is 3 and not 1 + 3.
    SinglePixelProcessProc(row.get(), count, nullptr);
    EXPECT_EQ(count.m_nCount, 3);
}

TEST(KeyColour, IsTheHighestUnusedColour) {
    FCPixelGetKeyColor key;
    auto noWhite = RowImage({{1, 2, 3, 0}, {254, 255, 255, 0}}, 24);
    SinglePixelProcessProc(noWhite.get(), key, nullptr);
    EXPECT_EQ(key.m_bFound, 1);
    EXPECT_EQ(key.m_nKeyColor, 0xFFFFFF);

    // Blue is the low byte of the colour number, so these pixels use 0xFFFFFF, 0xFFFFFE and
    // 0xFFFFFD, which leaves 0xFFFFFC as the highest free one.
    auto white = RowImage({{255, 255, 255, 0}, {254, 255, 255, 0}, {253, 255, 255, 0}}, 24);
    SinglePixelProcessProc(white.get(), key, nullptr);
    EXPECT_EQ(key.m_nKeyColor, 0xFFFFFC);
    EXPECT_EQ(key.m_nCount, 3);
}

// Every one of the 2^24 colours once: no key, and none left over from the earlier run.
TEST(KeyColour, ReportsNothingWhenEveryColourIsUsed) {
    FCPixelGetKeyColor key;
    auto some = RowImage({{1, 2, 3, 0}}, 24);
    SinglePixelProcessProc(some.get(), key, nullptr);
    ASSERT_EQ(key.m_bFound, 1);

    auto all = MakeImage(4096, 4096, 24);
    for (int y = 0; y < 4096; ++y) {
        uint8_t* p = rastrelle::RowFromTop(*all, y);
        for (int x = 0; x < 4096; ++x, p += 3) {
            // 4096 x 4096 is 2^24, so the pixel's number serves as its colour and none repeats.
            const int colour = y * 4096 + x;
            p[0] = uint8_t(colour), p[1] = uint8_t(colour >> 8), p[2] = uint8_t(colour >> 16);
        }
    }
    SinglePixelProcessProc(all.get(), key, nullptr);
    EXPECT_EQ(key.m_nCount, 1 << 24);
    EXPECT_EQ(key.m_bFound, 0);
}

TEST(GreyConversion, ReplacesColourImagesByTheMeanOfTheirChannels) {
    for (int bitCount : {24, 32}) {
        // The mean drops its fraction and ignores alpha: 61 / 3 gives 20 and 764 / 3 gives 254.
        auto image = RowImage({{10, 20, 31, 200}, {255, 255, 254, 0}}, bitCount);
        ASSERT_EQ(ConvertGrayImage2(image.get()), 1);
        ASSERT_EQ(image->m_pInfo->biBitCount, 8);
        ASSERT_EQ(image->m_pInfo->biWidth, 2);
        EXPECT_EQ(PlaneAt(*image, 0, 0), 20);
        EXPECT_EQ(PlaneAt(*image, 1, 0), 254);
        // The colour table follows the header: 256 entries of 4 bytes, expected to stay zero, so
        // grey levels are read from the pixel bytes and not through the table.
        const auto* table = reinterpret_cast<const uint8_t*>(image->m_pInfo + 1);
        EXPECT_EQ(std::count(table, table + 1024, 0), 1024);
    }
}

TEST(GreyConversion, RefusesNullAndOtherDepths) {
    EXPECT_EQ(ConvertGrayImage2(nullptr), 0);
    for (int bitCount : {8, 16, 4}) {
        auto image = PatternImage(3, 2, bitCount);
        const auto before = PixelBytes(*image);
        EXPECT_EQ(ConvertGrayImage2(image.get()), 0);
        EXPECT_EQ(image->m_pInfo->biBitCount, bitCount);
        EXPECT_EQ(PixelBytes(*image), before);
    }
}

}  // namespace
