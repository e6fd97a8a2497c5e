// The row forms of the library's effects against their pixel-by-pixel forms, and the rule that
// a host's subclass always runs pixel by pixel.
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_geometric_effects.h>

#include "effect_images.h"
#include "row_path_check.h"

#include <gtest/gtest.h>

#include <climits>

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

TEST(RowPath, SetAlphaValue) {
    for (int alpha : {0, 200, 255, 256, -1}) ExpectRowFormMatchesPixels<FCPixelSetAlphaValue>({24, 32}, alpha);
}

}  // namespace
