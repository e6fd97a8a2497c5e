// The row forms of the library's effects against their pixel-by-pixel forms, and the rule that
// a host's subclass always runs pixel by pixel.
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_neighbourhood_effects.h>
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "effect_images.h"
#include "no_rtti_host.h"
#include "row_path_check.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <utility>

using namespace pcltest;

namespace {

// A host's invert that counts the pixels it is given.
class CountingInvert : public FCPixelInvert {
public:
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override {
        ++pixels;
        FCPixelInvert::ProcessPixel(img, x, y, pixel);
    }

    int pixels = 0;
};

TEST(RowPath, HostOverrideRunsForEveryPixel) {
    const auto picture = MakePicture({5, 3, 32, Fill::kRandom});
    CountingInvert host;
    const RunResult byHost = RunOnCopy(*picture, std::nullopt, host);
    FCPixelInvert library;
    EXPECT_EQ(host.pixels, 15);
    EXPECT_TRUE(byHost == RunOnCopy(*picture, std::nullopt, library));
    EXPECT_EQ(byHost.progress, (std::vector<int>{-1, 0, 33, 66}));
}

// A processor whose class has no type information still runs, pixel by pixel.
TEST(RowPath, HostClassWithoutTypeInformationRunsForEveryPixel) {
    const auto picture = MakePicture({5, 3, 32, Fill::kRandom});
    int pixels = 0;
    const auto host = MakeInvertWithoutTypes(pixels);
    FCPixelInvert library;
    EXPECT_TRUE(RunOnCopy(*picture, std::nullopt, *host) == RunOnCopy(*picture, std::nullopt, library));
    EXPECT_EQ(pixels, 15);
}

TEST(RowPath, Invert) { ExpectRowFormMatchesPixels<FCPixelInvert>({24, 32}); }

// The mirrors at every depth they take, the odd ones stepped as the driver steps them.
TEST(RowPath, Mirrors) {
    const std::vector<int> depths = {8, 12, 16, 24, 25, 32};
    ExpectRowFormMatchesPixels<FCPixelFlipHorz>(depths);
    ExpectRowFormMatchesPixels<FCPixelMirror>(depths);
    ExpectRowFormMatchesPixels<FCPixelFlip>(depths);
}

TEST(RowPath, Grayscale) { ExpectRowFormMatchesPixels<FCPixelGrayscale>({24, 32}); }

TEST(RowPath, Threshold) {
    for (int level : {INT_MIN, -1, 0, 100, 128, 254, 255, INT_MAX})
        ExpectRowFormMatchesPixels<FCPixelThreshold>({24, 32}, level);
}

// Each channel alone, all three, and none, which still fills the table.
TEST(RowPath, LookupTables) {
    const int channels[] = {0, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_RGB};
    for (int c : channels) {
        const auto channel = static_cast<IMAGE_CHANNEL>(c);
        for (int percent : {0, 57, 100, 180}) {
            ExpectRowFormMatchesPixels<FCPixelBrightness>({24, 32}, percent, channel);
            ExpectRowFormMatchesPixels<FCPixelContrast>({24, 32}, percent, channel);
        }
        for (double gamma : {0.0, 0.45, 1.0, 2.2}) ExpectRowFormMatchesPixels<FCPixelGamma>({24, 32}, gamma, channel);
    }
}

TEST(RowPath, QuarterTurns) {
    const std::vector<int> depths = {8, 12, 16, 24, 25, 32};
    ExpectRowFormMatchesPixels<FCPixelRotate90>(depths);
    ExpectRowFormMatchesPixels<FCPixelRotate270>(depths);
}

// The picture's own pixels become the backup of a turn; the backup is what a copy would be,
// its header too, and a turn of a square picture, which keeps its pixels, backs them up.
TEST(RowPath, QuarterTurnBacksUpThePicture) {
    for (auto [width, height] : {std::pair{9, 4}, std::pair{4, 4}}) {
        const auto picture = MakePicture({width, height, 32, Fill::kRandom});
        picture->m_pInfo->biXPelsPerMeter = 2835;
        picture->m_pInfo->biClrImportant = 7;
        FCPixelRotate90 library;
        PixelByPixel<FCPixelRotate90> host;
        EXPECT_TRUE(RunOnCopy(*picture, std::nullopt, library) == RunOnCopy(*picture, std::nullopt, host));
        ASSERT_NE(library.m_pBackupImage, nullptr);
        EXPECT_TRUE(Outcome(*library.m_pBackupImage, {}) == Outcome(*picture, {}));
        EXPECT_EQ(std::memcmp(library.m_pBackupImage->m_pInfo, host.m_pBackupImage->m_pInfo, 40), 0);
    }
}

// Blocks of one pixel, blocks that the pictures cut, blocks wider than the pictures, the
// largest block summed in 32 bits and the first beyond it, and negative blocks.
TEST(RowPath, Mosaic) {
    for (int block : {1, 2, 3, 7, 8, 40, 181, 182, -1, -8, INT_MIN})
        ExpectRowFormMatchesPixels<FCPixelMosaic>({24, 32}, block);
}

// The largest sums a block summed in 32 bits can reach: an opaque white block of 181 x 181.
TEST(RowPath, MosaicOfTheLargestNarrowBlock) {
    const auto white = FilledImage(190, 183, 32, Bgra{255, 255, 255, 255});
    const tagRECT inside{1, 0, 190, 183};
    for (const auto& rect : {std::optional<tagRECT>{}, std::optional<tagRECT>{inside}}) {
        FCPixelMosaic library(181);
        PixelByPixel<FCPixelMosaic> host(181);
        EXPECT_TRUE(RunOnCopy(*white, rect, library) == RunOnCopy(*white, rect, host));
    }
}

const std::pair<int, int> kHueSaturationScales[] = {{100, 100}, {0, 100}, {100, 0}, {90, 120}, {170, 60},
                                                   {250, 100}, {1000, 300}, {INT_MAX, INT_MAX}};

TEST(RowPath, HueSaturation) {
    for (auto [hue, saturation] : kHueSaturationScales)
        ExpectRowFormMatchesPixels<FCPixelHueSaturation>({24, 32}, hue, saturation);
}

// Every red and green with blue at its edges and in the middle, where the channels meet and
// the colour models change branch.
TEST(RowPath, HueSaturationOverEveryRedAndGreen) {
    const int blues[] = {0, 1, 127, 128, 254, 255};
    auto picture = MakeImage(256, 256 * 6, 32);
    for (int band = 0; band < 6; ++band)
        for (int red = 0; red < 256; ++red)
            for (int green = 0; green < 256; ++green)
                SetPixel(*picture, green, band * 256 + red, Bgra{uint8_t(blues[band]), uint8_t(green), uint8_t(red), 9});
    for (auto [hue, saturation] : kHueSaturationScales) {
        PixelByPixel<FCPixelHueSaturation> host(hue, saturation);
        const RunResult expected = test_support::AtScalar([&] { return RunOnCopy(*picture, std::nullopt, host); });
        FCPixelHueSaturation library(hue, saturation);
        EXPECT_TRUE(RunOnCopy(*picture, std::nullopt, library) == expected) << hue << " " << saturation;
    }
}

TEST(RowPath, SetAlphaValue) {
    for (int alpha : {0, 200, 255, 256, -1}) ExpectRowFormMatchesPixels<FCPixelSetAlphaValue>({24, 32}, alpha);
}

// Windows of the vector forms (3, 5) and of the sliding key counts, the even ones reaching
// one pixel further up and left, and windows wider than every picture.
TEST(RowPath, MedianFilter) {
    for (int size : {1, 2, 3, 4, 5, 6, 9, 70}) ExpectRowFormMatchesPixels<FCPixelMedianFilter>({24, 32}, size);
}

// Rows of many vectors, keys of few values (so that many records tie with the middle key),
// and the framed backup, which stays after the run as the pixel-by-pixel path leaves it.
TEST(RowPath, MedianFilterOnLargerPictures) {
    for (int bitCount : {24, 32})
        for (Fill fill : {Fill::kRandom, Fill::kExtremes})
            for (int size : {3, 5}) {
                const auto picture = MakePicture({301, 23, bitCount, fill});
                const tagRECT inside{37, 5, 290, 20};
                PixelByPixel<FCPixelMedianFilter> host(size);
                const RunResult expected = test_support::AtScalar([&] { return RunOnCopy(*picture, inside, host); });
                const std::string where = Describe({301, 23, bitCount, fill}) + " side " + std::to_string(size);
                FCPixelMedianFilter library(size);
                EXPECT_TRUE(RunOnCopy(*picture, inside, library) == expected) << where;
                ASSERT_TRUE(library.m_pBackupImage && host.m_pBackupImage) << where;
                EXPECT_TRUE(Outcome(*library.m_pBackupImage, {}) == Outcome(*host.m_pBackupImage, {})) << where;
            }
}

}  // namespace
