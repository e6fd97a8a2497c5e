/*
 * Runs single-pixel colour effects over tiny images and compares every pixel with values worked
 * out by hand. Most cases are table rows: a maker builds the effect, RunOver applies it to a
 * one-row image in place, and the result is read back. Separate tests cover what a row cannot
 * express, such as hue wrapping, dithering by position, rectangles and reuse of one effect object.
 * The last group checks that an effect refuses unsuitable depths and leaves such images unchanged.
 */
#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_color_effects.h>

#include "test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

using Maker = std::function<std::unique_ptr<FCSinglePixelProcessBase>()>;

// Returns a factory instead of an effect, because test parameters are copied and a unique_ptr
// cannot be. Every call builds a fresh effect from the stored arguments, so no state passes
// between tests. The lambda is mutable so that the stored copies are not const and can also bind
// to constructors taking non-const references.
template <typename Effect, typename... Args>
Maker Make(Args... args) {
    return [=]() mutable { return std::make_unique<Effect>(args...); };
}

// The effect is taken by reference, so a caller can run the same object several times and see
// whether state is left over. Pixels read back from a 24-bit image have alpha 0, which the
// expected values count on.
std::vector<Bgra> RunOver(FCSinglePixelProcessBase& effect, const std::vector<Bgra>& pixels, int bitCount) {
    auto image = RowImage(pixels, bitCount);
    SinglePixelProcessProc(image.get(), effect, nullptr);
    std::vector<Bgra> out;
    for (size_t x = 0; x < pixels.size(); ++x) out.push_back(PixelOf(*image, static_cast<int>(x), 0));
    return out;
}

// Grey levels: 21, 96, 0, 255.
const std::vector<Bgra> kPixels = {{10, 20, 30, 40}, {200, 100, 50, 255}, {0, 0, 0, 0}, {255, 255, 255, 128}};

struct EffectCase {
    // Becomes part of the test name, so it must be unique within its group and free of spaces and
    // punctuation.
    const char* name;
    Maker make;
    int bitCount;
    std::vector<Bgra> in;
    std::vector<Bgra> expected;
};

class PointEffect : public ::testing::TestWithParam<EffectCase> {};

// One body serves the Fills, Levels, Tables and Tones groups below. A new effect needs only
// another row.
TEST_P(PointEffect, MapsPixelsAsHandComputed) {
    const auto& c = GetParam();
    auto effect = c.make();
    EXPECT_EQ(RunOver(*effect, c.in, c.bitCount), c.expected);
}

// Arguments follow the blue, green, red, alpha order of the structure, the same order as in a Bgra
// pixel.
tagRGBQUAD Quad(uint8_t b, uint8_t g, uint8_t r, uint8_t a) { return tagRGBQUAD{b, g, r, a}; }

// The separate alpha argument wins over the 99 in the colour, and -1 keeps each pixel's own alpha.
// Other values are cut to their low byte: 256 becomes 0 and 300 becomes 300 - 256 = 44. Combining
// a transparent colour with a transparent pixel leaves no weight to divide by, and the expected
// result is white with alpha 0.
INSTANTIATE_TEST_SUITE_P(
    Fills, PointEffect,
    ::testing::Values(
        EffectCase{"FillWithAlpha", Make<FCPixelFillColor>(Quad(1, 2, 3, 99), 77, nullptr), 32, kPixels,
                   {{1, 2, 3, 77}, {1, 2, 3, 77}, {1, 2, 3, 77}, {1, 2, 3, 77}}},
        EffectCase{"FillAlphaLowByte", Make<FCPixelFillColor>(Quad(1, 2, 3, 99), 256, nullptr), 32, {kPixels[1]},
                   {{1, 2, 3, 0}}},
        EffectCase{"FillLeavingAlpha", Make<FCPixelFillColor>(Quad(1, 2, 3, 99), -1, nullptr), 32, kPixels,
                   {{1, 2, 3, 40}, {1, 2, 3, 255}, {1, 2, 3, 0}, {1, 2, 3, 128}}},
        EffectCase{"FillTwentyFourBits", Make<FCPixelFillColor>(Quad(1, 2, 3, 99), 77, nullptr), 24,
                   {kPixels[0], kPixels[1]}, {{1, 2, 3, 0}, {1, 2, 3, 0}}},
        EffectCase{"SetAlpha", Make<FCPixelSetAlphaValue>(300), 32, {kPixels[0], kPixels[1]},
                   {{10, 20, 30, 44}, {200, 100, 50, 44}}},
        // Over an opaque pixel: D = 65025, blue 200 x 32385 / D = 99, red (50 x 32385 +
        // 255 x 32640) / D = 152.
        EffectCase{"CombineHalfRed", Make<FCPixelCombineColor>(Quad(0, 0, 255, 128)), 32, {kPixels[1]},
                   {{99, 49, 152, 255}}},
        EffectCase{"CombineTransparent", Make<FCPixelCombineColor>(Quad(9, 9, 9, 0)), 32, {kPixels[0], kPixels[2]},
                   {{10, 20, 30, 40}, {255, 255, 255, 0}}}),
    [](const auto& info) { return info.param.name; });

// The cases sit on the borders of each rule. Grey 21 is not above threshold 21 and turns black,
// whereas red 50 at solarize threshold 50 is inverted to 205. With two posterize levels, 127 / 255
// rounds to 0 and 128 / 255 rounds to 1. AdjustRGB takes red, green, blue while pixels are listed
// blue first: red 50 + 10 = 60, green 100 - 20 = 80, blue 200 + 300 stops at 255. The extreme
// offsets would overflow a plain int sum, yet must still end at 255 and 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, PointEffect,
    ::testing::Values(
        EffectCase{"Invert", Make<FCPixelInvert>(), 32, {kPixels[0], kPixels[1]},
                   {{245, 235, 225, 40}, {55, 155, 205, 255}}},
        EffectCase{"InvertTwentyFourBits", Make<FCPixelInvert>(), 24, {kPixels[0], kPixels[1]},
                   {{245, 235, 225, 0}, {55, 155, 205, 0}}},
        EffectCase{"Grayscale", Make<FCPixelGrayscale>(), 32, kPixels,
                   {{21, 21, 21, 40}, {96, 96, 96, 255}, {0, 0, 0, 0}, {255, 255, 255, 128}}},
        EffectCase{"ThresholdIsStrict", Make<FCPixelThreshold>(21), 32, {kPixels[0], kPixels[1]},
                   {{0, 0, 0, 40}, {255, 255, 255, 255}}},
        EffectCase{"ThresholdBelowZeroWhitens", Make<FCPixelThreshold>(-1), 32, {kPixels[2]}, {{255, 255, 255, 0}}},
        EffectCase{"ThresholdAtTopBlackens", Make<FCPixelThreshold>(255), 32, {kPixels[3]}, {{0, 0, 0, 128}}},
        EffectCase{"SolarizeInvertsAtThreshold", Make<FCPixelSolarize>(50), 32, {kPixels[0], kPixels[1]},
                   {{10, 20, 30, 40}, {55, 155, 205, 255}}},
        EffectCase{"SolarizeAtZeroInvertsAll", Make<FCPixelSolarize>(0), 32, {kPixels[2]}, {{255, 255, 255, 0}}},
        EffectCase{"SolarizeAboveTopKeepsAll", Make<FCPixelSolarize>(256), 32, {kPixels[3]}, {kPixels[3]}},
        EffectCase{"PosterizeTwo", Make<FCPixelPosterize>(2), 32, {{127, 128, 0, 9}}, {{0, 255, 0, 9}}},
        // 64 x 2 / 255 rounds to 1, giving 255 / 2 = 127; 63 rounds to 0; 200 to 2.
        EffectCase{"PosterizeThree", Make<FCPixelPosterize>(3), 32, {{63, 64, 200, 9}}, {{0, 127, 255, 9}}},
        EffectCase{"PosterizeFullRangeKeeps", Make<FCPixelPosterize>(256), 32, kPixels, kPixels},
        EffectCase{"PosterizeOneLevelBlackens", Make<FCPixelPosterize>(1), 32, {kPixels[3]}, {{0, 0, 0, 128}}},
        EffectCase{"PosterizeZeroActsAsTwo", Make<FCPixelPosterize>(0), 32, {{127, 128, 0, 9}}, {{0, 255, 0, 9}}},
        EffectCase{"AdjustRGB", Make<FCPixelAdjustRGB>(10, -20, 300), 32, {kPixels[1]}, {{255, 80, 60, 255}}},
        EffectCase{"AdjustRGBExtremeOffsets", Make<FCPixelAdjustRGB>(INT_MAX, INT_MIN, 0), 32, {kPixels[1]},
                   {{200, 0, 255, 255}}}),
    [](const auto& info) { return info.param.name; });

// Brightness scales from 0: at 200 percent 127 gives 254, and 128 gives 256, held at 255. Contrast
// scales the distance from 128: at 200 percent 100 becomes 128 - 56 = 72, while 200 and 50 leave
// the range and are held at 255 and 0. Even the largest percentage leaves 0 alone in brightness
// and 128 alone in contrast. Gamma results are cut, not rounded: sqrt(255 * 64) = 127.7 gives 127.
// Channel combinations need the cast because joining enumerators with | yields an integer.
INSTANTIATE_TEST_SUITE_P(
    Tables, PointEffect,
    ::testing::Values(
        EffectCase{"BrightnessIdentity", Make<FCPixelBrightness>(100, CHANNEL_RGB), 32, kPixels, kPixels},
        EffectCase{"BrightnessDouble", Make<FCPixelBrightness>(200, CHANNEL_RGB), 32, {{127, 128, 3, 7}},
                   {{254, 255, 6, 7}}},
        EffectCase{"BrightnessNegativeIsZero", Make<FCPixelBrightness>(-5, CHANNEL_RGB), 32, {kPixels[3]},
                   {{0, 0, 0, 128}}},
        EffectCase{"BrightnessHugePercent", Make<FCPixelBrightness>(INT_MAX, CHANNEL_RGB), 32, {{0, 1, 255, 7}},
                   {{0, 255, 255, 7}}},
        EffectCase{"BrightnessRedOnly", Make<FCPixelBrightness>(0, CHANNEL_RED), 32, {kPixels[3]},
                   {{255, 255, 0, 128}}},
        EffectCase{"BrightnessBlueAndGreen", Make<FCPixelBrightness>(0, IMAGE_CHANNEL(CHANNEL_BLUE | CHANNEL_GREEN)),
                   32, {kPixels[3]}, {{0, 0, 255, 128}}},
        EffectCase{"BrightnessNoChannel", Make<FCPixelBrightness>(0, IMAGE_CHANNEL(0)), 32, kPixels, kPixels},
        EffectCase{"ContrastIdentity", Make<FCPixelContrast>(100, CHANNEL_RGB), 32, kPixels, kPixels},
        EffectCase{"ContrastZeroIsMidGrey", Make<FCPixelContrast>(0, CHANNEL_RGB), 32, {kPixels[1]},
                   {{128, 128, 128, 255}}},
        EffectCase{"ContrastDouble", Make<FCPixelContrast>(200, CHANNEL_RGB), 32, {{100, 200, 50, 7}},
                   {{72, 255, 0, 7}}},
        // (101 - 128) x 150 / 100 = -40.5 truncates toward zero.
        EffectCase{"ContrastTruncatesTowardZero", Make<FCPixelContrast>(150, CHANNEL_RGB), 32, {{101, 155, 128, 7}},
                   {{88, 168, 128, 7}}},
        EffectCase{"ContrastHugePercent", Make<FCPixelContrast>(INT_MAX, CHANNEL_RGB), 32, {{127, 128, 129, 7}},
                   {{0, 128, 255, 7}}},
        EffectCase{"GammaIdentity", Make<FCPixelGamma>(1.0, CHANNEL_RGB), 32, kPixels, kPixels},
        // 255 (v / 255)^(1/2): sqrt(255 v).
        EffectCase{"GammaTwo", Make<FCPixelGamma>(2.0, CHANNEL_RGB), 32, {{1, 64, 255, 7}, {128, 0, 0, 7}},
                   {{15, 127, 255, 7}, {180, 0, 0, 7}}},
        EffectCase{"GammaZeroBlackens", Make<FCPixelGamma>(0.0, CHANNEL_RGB), 32, {kPixels[3]}, {{0, 0, 0, 128}}},
        EffectCase{"GammaNegativeBlackens", Make<FCPixelGamma>(-2.0, CHANNEL_RGB), 32, {kPixels[3]},
                   {{0, 0, 0, 128}}},
        EffectCase{"GammaNotANumberBlackens",
                   Make<FCPixelGamma>(std::numeric_limits<double>::quiet_NaN(), CHANNEL_RGB), 32, {kPixels[3]},
                   {{0, 0, 0, 128}}}),
    [](const auto& info) { return info.param.name; });

tagRGBQUAD greyTone{100, 100, 100, 0};
// Blue 50, green 100, red 200. The hue is (100 - 50) / 150 / 6 = 1/18 and the saturation (200 -
// 50) / (200 + 50) = 0.6, the figures used in the OrangeTone case.
tagRGBQUAD orangeTone{50, 100, 200, 0};

// Products are truncated: grey 96 gives 96 * 96 / 255 = 36.1, stored as 36, and orange red gives
// 204 * 128 / 255 = 102.4, stored as 102. A negative saturation acts like 0. In the last two cases
// exact arithmetic would give 50 for the low channel. The expected 49 records what the trip
// through floating-point hue, lightness and saturation yields, so changing the order of those
// calculations may alter it.
INSTANTIATE_TEST_SUITE_P(
    Tones, PointEffect,
    ::testing::Values(
        // A grey tone has no saturation: each channel is trunc(gray / 255 x gray).
        EffectCase{"GreyTone", Make<FCPixelColorTone>(greyTone), 32, kPixels,
                   {{1, 1, 1, 40}, {36, 36, 36, 255}, {0, 0, 0, 0}, {255, 255, 255, 128}}},
        // Grey 128 picks HLStoRGB(1/18, 128/255, 0.6) = (R204, G102, B51), scaled by 128 / 255.
        EffectCase{"OrangeTone", Make<FCPixelColorTone>(orangeTone), 32, {{128, 128, 128, 7}, kPixels[3]},
                   {{25, 51, 102, 7}, {255, 255, 255, 128}}},
        // (R50, G100, B200) has lightness 125 / 255 and saturation 0.6.
        EffectCase{"SaturationZeroGreys", Make<FCPixelHueSaturation>(100, 0), 32, {kPixels[1]},
                   {{125, 125, 125, 255}}},
        EffectCase{"SaturationNegativeGreys", Make<FCPixelHueSaturation>(100, -40), 32, {kPixels[1]},
                   {{125, 125, 125, 255}}},
        EffectCase{"HueZeroIsRed", Make<FCPixelHueSaturation>(0, 100), 32, {kPixels[1]}, {{49, 49, 200, 255}}},
        EffectCase{"UnchangedIsTheRoundTrip", Make<FCPixelHueSaturation>(100, 100), 32, {kPixels[1]},
                   {{200, 100, 49, 255}}}),
    [](const auto& info) { return info.param.name; });

TEST(HueSaturation, HueScaledPastTheFoldIsTakenByWholeTurns) {
    const Bgra magenta{200, 0, 255, 9};
    double h, l, s;
    FCColor::RGBtoHLS(tagRGBTRIPLE{magenta[0], magenta[1], magenta[2]}, &h, &l, &s);
    // Makes sure the chosen colour really reaches the case under test. Its hue is about 0.869, so
    // doubled it is 1.739, and adding the third used for red gives 2.07, more than one whole turn
    // too high.
    ASSERT_GT(2 * h + 1.0 / 3.0, 2.0);
    const tagRGBTRIPLE folded = FCColor::HLStoRGB(2 * h - 1, l, s);
    const tagRGBTRIPLE unfolded = FCColor::HLStoRGB(2 * h, l, s);
    // Without a visible difference between the two hues, the final comparison could not tell
    // whether the effect had folded the hue.
    ASSERT_NE(folded.rgbtRed, unfolded.rgbtRed);
    FCPixelHueSaturation effect(200, 100);
    // The effect at 200 percent hue must match the folded colour, with alpha 9 carried through.
    EXPECT_EQ(RunOver(effect, {magenta}, 32), (std::vector<Bgra>{{folded.rgbtBlue, folded.rgbtGreen, folded.rgbtRed, 9}}));
}

TEST(Halftone, FollowsTheOrderedDither) {
    // Eight by eight pixels, so 64 positions with one threshold cell each.
    auto image = MakeImage(8, 8, 32);
    // The image is processed in place, so it has to be filled again before each run.
    auto fill = [&](uint8_t grey) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) SetPixel(*image, x, y, {grey, grey, grey, 5});
    };
    // Alpha 5 is part of the comparison: a pixel turned white with a changed alpha would not be
    // counted.
    auto whites = [&]() {
        std::vector<std::pair<int, int>> at;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (PixelOf(*image, x, y) == Bgra{255, 255, 255, 5}) at.emplace_back(x, y);
        return at;
    };
    FCPixelHalftoneM3 halftone;
    fill(3);
    SinglePixelProcessProc(image.get(), halftone, nullptr);
    // Grey is divided by 4 before the comparison. Grey 3 gives 0, which is above no cell.
    EXPECT_TRUE(whites().empty());
    fill(252);
    SinglePixelProcessProc(image.get(), halftone, nullptr);
    // Grey 252 gives 63, which is above cells 0 to 62 but not above 63. The one pixel left black
    // shows where the highest cell lies.
    EXPECT_EQ(whites().size(), 63u);
    EXPECT_EQ(PixelOf(*image, 0, 7), (Bgra{0, 0, 0, 5}));
    // Grey 128 gives 32 > cell: the 32 cells holding 0..31.
    fill(128);
    SinglePixelProcessProc(image.get(), halftone, nullptr);
    EXPECT_EQ(whites().size(), 32u);
    // Counting alone would accept any arrangement of the cells, so two neighbours on opposite
    // sides of the limit are checked by position.
    EXPECT_EQ(PixelOf(*image, 1, 0), (Bgra{0, 0, 0, 5}));
    EXPECT_EQ(PixelOf(*image, 1, 1), (Bgra{255, 255, 255, 5}));
}

TEST(FillColor, KeepsToItsRectangle) {
    // Left 1, top 0, right 2, bottom 1, with the right and bottom edges excluded: only the pixel
    // at x = 1 is filled.
    tagRECT rect{1, 0, 2, 1};
    FCPixelFillColor fill(Quad(1, 2, 3, 0), 9, &rect);
    EXPECT_EQ(RunOver(fill, {kPixels[0], kPixels[1], kPixels[2]}, 32),
              (std::vector<Bgra>{kPixels[0], {1, 2, 3, 9}, kPixels[2]}));
}

TEST(FillColor, DecidesOnAlphaInEveryRun) {
    FCPixelFillColor fill(Quad(1, 2, 3, 0), 9, nullptr);
    EXPECT_EQ(RunOver(fill, {kPixels[0]}, 32), (std::vector<Bgra>{{1, 2, 3, 9}}));
    // The same object now meets an image without alpha and then one with alpha again. Keeping the
    // decision from an earlier run would go wrong in one of these runs.
    EXPECT_EQ(RunOver(fill, {kPixels[0]}, 24), (std::vector<Bgra>{{1, 2, 3, 0}}));
    EXPECT_EQ(RunOver(fill, {kPixels[0]}, 32), (std::vector<Bgra>{{1, 2, 3, 9}}));
}

TEST(LookupTable, IsRebuiltForEveryRun) {
    // The derived type changes m_nPercent between runs without building a new effect, which leaves
    // the lookup table as the only thing that could go stale.
    struct AdjustableBrightness : FCPixelBrightness {
        using FCPixelBrightness::FCPixelBrightness;
        void Set(int percent) { m_nPercent = percent; }
    };
    AdjustableBrightness brightness(50, CHANNEL_RGB);
    EXPECT_EQ(RunOver(brightness, {{100, 200, 10, 7}}, 32), (std::vector<Bgra>{{50, 100, 5, 7}}));
    brightness.Set(150);
    // At 150 percent 100 gives 150 and 200 gives 300, held at 255. A table kept from the first run
    // would give 50 and 100 again.
    EXPECT_EQ(RunOver(brightness, {{100, 200, 10, 7}}, 32), (std::vector<Bgra>{{150, 255, 15, 7}}));
}

// Which effect refuses which depth; a refused image keeps every byte.
struct RefusalCase {
    const char* name;
    Maker make;
    int bitCount;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Checks refusal twice: the validation call must say no, and the processing call must do nothing
// even when the caller ignores that answer.
TEST_P(Refusal, LeavesTheImageUntouched) {
    const auto& c = GetParam();
    auto image = MakeImage(3, 2, c.bitCount);
    // Fills the whole pixel buffer, row padding included. Since 37 is odd, the byte pattern does
    // not repeat within 256 bytes, so shifted or overwritten data shows up.
    for (uint32_t i = 0; i < image->m_pInfo->biSizeImage; ++i) image->m_pBits[i] = static_cast<uint8_t>(i * 37 + 11);
    const auto before = PixelBytes(*image);
    auto effect = c.make();
    EXPECT_FALSE(effect->ValidateColorBits(image.get()));
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    EXPECT_EQ(PixelBytes(*image), before);
}

// Setting alpha and combining refuse even 24 bits, where a pixel has no alpha byte. Fill and
// invert appear here only with lower depths, because the groups above show them working on 24
// bits.
INSTANTIATE_TEST_SUITE_P(
    Depths, Refusal,
    ::testing::Values(RefusalCase{"SetAlphaOn24", Make<FCPixelSetAlphaValue>(1), 24},
                      RefusalCase{"CombineOn24", Make<FCPixelCombineColor>(Quad(1, 2, 3, 4)), 24},
                      RefusalCase{"FillOn16", Make<FCPixelFillColor>(Quad(1, 2, 3, 4), 5, nullptr), 16},
                      RefusalCase{"InvertOn8", Make<FCPixelInvert>(), 8},
                      RefusalCase{"GrayscaleOn16", Make<FCPixelGrayscale>(), 16},
                      RefusalCase{"ThresholdOn8", Make<FCPixelThreshold>(5), 8},
                      RefusalCase{"SolarizeOn8", Make<FCPixelSolarize>(5), 8},
                      RefusalCase{"HalftoneOn16", Make<FCPixelHalftoneM3>(), 16},
                      RefusalCase{"ToneOn8", Make<FCPixelColorTone>(orangeTone), 8},
                      RefusalCase{"HueSaturationOn8", Make<FCPixelHueSaturation>(50, 50), 8},
                      RefusalCase{"AddNoiseOn8", Make<FCPixelAddNoise>(50), 8},
                      RefusalCase{"NoisifyOn8", Make<FCPixelNoisify>(50), 8},
                      RefusalCase{"PosterizeOn8", Make<FCPixelPosterize>(4), 8},
                      RefusalCase{"AdjustOn16", Make<FCPixelAdjustRGB>(1, 2, 3), 16},
                      RefusalCase{"BrightnessOn8", Make<FCPixelBrightness>(0, CHANNEL_RGB), 8},
                      RefusalCase{"ContrastOn8", Make<FCPixelContrast>(0, CHANNEL_RGB), 8},
                      RefusalCase{"GammaOn1", Make<FCPixelGamma>(2.0, CHANNEL_RGB), 1}),
    [](const auto& info) { return info.param.name; });

// Takes one effect that refuses 24 bits and one that accepts them, so both depth rules meet a
// default-built image.
TEST(Refusal, ImageWithoutHeader) {
    FCPixelSetAlphaValue setAlpha(1);
    FCPixelInvert invert;
    FCObjImage empty;
    EXPECT_FALSE(setAlpha.ValidateColorBits(&empty));
    EXPECT_FALSE(invert.ValidateColorBits(&empty));
}

}  // namespace
