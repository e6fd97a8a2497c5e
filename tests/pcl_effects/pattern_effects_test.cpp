/*
 * Checks effects whose drawing depends on where a pixel lies: two-colour grids, 3D grids, blinds
 * and solid frames. An image of one colour goes through SinglePixelProcessProc, so differences
 * between its pixels come from position alone, and chosen points are compared afterwards. The grid
 * and blind cases share one table-driven test; the frame tests walk whole regions, because their
 * rules differ between the left and top and the right and bottom.
 */
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "effect_images.h"
#include "effect_makers.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

struct Probe {
    int x, y;
    Bgra expected;
};

// Probes use image coordinates from the top left and must lie inside width x height.
struct PatternCase {
    const char* name;
    Maker make;
    int width, height, bitCount;
    Bgra fill;
    std::vector<Probe> probes;
};

class Pattern : public ::testing::TestWithParam<PatternCase> {};

// Failures print the position, since one case checks several points.
TEST_P(Pattern, DrawsByPosition) {
    const auto& c = GetParam();
    auto image = FilledImage(c.width, c.height, c.bitCount, c.fill);
    auto effect = c.make();
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    for (const Probe& p : c.probes) EXPECT_EQ(PixelOf(*image, p.x, p.y), p.expected) << p.x << "," << p.y;
}

// The fourth bytes 4 and 8 must not appear in a result: the grid keeps the alpha of the image.
const tagRGBQUAD kFirst{1, 2, 3, 4}, kSecond{5, 6, 7, 8};
const Bgra kGrey{100, 100, 100, 50};

// Carries the alpha of kGrey, so it fits the 32-bit cases only.
Bgra Grey(int v) { return Bgra{uint8_t(v), uint8_t(v), uint8_t(v), 50}; }

// The fill grid takes the first colour where x / size + y / size is even: with size 2, (2, 2)
// gives 1 + 1 and (1, 3) gives 0 + 1. In the 3D grid of five, row 1 and column 3 are darkened and
// column 1 and row 3 lightened, with the outermost pixels and the middle left alone. Pixel (1, 1)
// is on row 1 and column 1, and the row decides: 90. A depth of 0 acts as 1, hence 99.
INSTANTIATE_TEST_SUITE_P(
    Grids, Pattern,
    ::testing::Values(
        PatternCase{"FillGridCellsOfTwo", Make<FCPixelFillGrid>(kFirst, kSecond, 2), 4, 4, 32, kGrey,
                    {{0, 0, {1, 2, 3, 50}}, {1, 1, {1, 2, 3, 50}}, {2, 0, {5, 6, 7, 50}}, {2, 2, {1, 2, 3, 50}},
                     {1, 3, {5, 6, 7, 50}}}},
        PatternCase{"FillGridCellOfZeroIsOne", Make<FCPixelFillGrid>(kFirst, kSecond, 0), 3, 1, 24, kGrey,
                    {{0, 0, {1, 2, 3, 0}}, {1, 0, {5, 6, 7, 0}}, {2, 0, {1, 2, 3, 0}}}},
        // Size 3: the pixel in row 1, column 1 of each tile gets -depth, the row rule first.
        PatternCase{"ThreeDGridOfThree", Make<FCPixel3DGrid>(3, 10), 6, 6, 32, kGrey,
                    {{1, 1, Grey(90)}, {4, 1, Grey(90)}, {4, 4, Grey(90)}, {0, 1, kGrey}, {1, 2, kGrey}, {2, 2, kGrey}}},
        PatternCase{"ThreeDGridOfFive", Make<FCPixel3DGrid>(5, 10), 5, 5, 32, kGrey,
                    {{1, 1, Grey(90)}, {3, 1, Grey(90)}, {1, 2, Grey(110)}, {3, 2, Grey(90)}, {2, 3, Grey(110)},
                     {2, 2, kGrey}, {0, 0, kGrey}, {4, 4, kGrey}}},
        PatternCase{"ThreeDGridSmallSizeIsThree", Make<FCPixel3DGrid>(1, 0), 3, 3, 24, {100, 100, 100, 0},
                    {{1, 1, {99, 99, 99, 0}}, {2, 2, {100, 100, 100, 0}}}},
        PatternCase{"ThreeDGridDeepSaturates", Make<FCPixel3DGrid>(5, INT_MAX), 5, 5, 32, kGrey,
                    {{1, 1, Grey(0)}, {1, 2, Grey(255)}}}),
    [](const auto& info) { return info.param.name; });

// The 99 is there to be ignored: faded pixels keep the alpha of the image.
const tagRGBQUAD kBlack{0, 0, 0, 99};
const Bgra kLight{200, 200, 200, 50};

// Width 4 at full opacity: weights 0, 85, 170, 255 (255 / 3 per pixel); 200 fades to black
// as 200 - 66, 200 - 133, 0.
INSTANTIATE_TEST_SUITE_P(
    Blinds, Pattern,
    ::testing::Values(
        PatternCase{"DownTheImage", Make<FCPixelBlinds>(0, 2, 100, kBlack), 2, 4, 32, kLight,
                    {{0, 0, kLight}, {1, 0, kLight}, {0, 1, {0, 0, 0, 50}}, {1, 3, {0, 0, 0, 50}}, {1, 2, kLight}}},
        PatternCase{"AcrossTheImage", Make<FCPixelBlinds>(1, 2, 100, kBlack), 4, 2, 32, kLight,
                    {{0, 1, kLight}, {1, 1, {0, 0, 0, 50}}, {2, 0, kLight}, {3, 0, {0, 0, 0, 50}}}},
        PatternCase{"Fading", Make<FCPixelBlinds>(0, 4, 100, kBlack), 1, 4, 32, kLight,
                    {{0, 0, kLight}, {0, 1, {134, 134, 134, 50}}, {0, 2, {67, 67, 67, 50}}, {0, 3, {0, 0, 0, 50}}}},
        PatternCase{"WidthBeyondTheImageIsItsLargerSide", Make<FCPixelBlinds>(0, 1000, 100, kBlack), 1, 4, 24, kLight,
                    {{0, 1, {134, 134, 134, 0}}, {0, 3, {0, 0, 0, 0}}}},
        PatternCase{"OtherDirectionsStackDown", Make<FCPixelBlinds>(-1, 2, 100, kBlack), 2, 2, 32, kLight,
                    {{1, 0, kLight}, {0, 1, {0, 0, 0, 50}}}},
        PatternCase{"OpacityAboveHundredIsHundred", Make<FCPixelBlinds>(0, 2, 900, kBlack), 1, 2, 32, kLight,
                    {{0, 1, {0, 0, 0, 50}}}},
        // Opacity 50 over width 2: weight trunc(127.5) = 127; 200 + (-200 x 127) / 255 = 101.
        PatternCase{"HalfOpacity", Make<FCPixelBlinds>(0, 2, 50, kBlack), 1, 2, 32, kLight,
                    {{0, 1, {101, 101, 101, 50}}}}),
    [](const auto& info) { return info.param.name; });

// The limits of one run do not stay with the processor.
TEST(Blinds, FitEachImageAfresh) {
    // A width of 100 exceeds both images, so it has to be cut to 4 for the first and to 10 for the
    // second.
    FCPixelBlinds blinds(1, 100, 100, kBlack);
    auto narrow = FilledImage(4, 1, 32, kLight);
    SinglePixelProcessProc(narrow.get(), blinds, nullptr);
    EXPECT_EQ(PixelOf(*narrow, 3, 0), (Bgra{0, 0, 0, 50}));
    auto wide = FilledImage(10, 1, 32, kLight);
    SinglePixelProcessProc(wide.get(), blinds, nullptr);
    // With a width of 4 left over from the first run, column 9 would be the second pixel of a
    // blind, 9 % 4 = 1, and come out as 134 instead of black.
    EXPECT_EQ(PixelOf(*wide, 9, 0), (Bgra{0, 0, 0, 50}));
    EXPECT_EQ(PixelOf(*wide, 0, 0), kLight);
}

// The frame writes alpha 255 over whatever the image held.
const Bgra kMain{192, 192, 192, 255}, kHighlight{255, 255, 255, 255}, kShadow{128, 128, 128, 255};

// For places where the test fixes that a bevel is drawn but not which of its two shades.
bool IsBevel(const Bgra& p) { return p == kHighlight || p == kShadow; }

// A 10 x 10 frame 3 wide with bevels of 1: the interior is 3..6; the inner bevel runs over
// columns and rows 2..8, one further on the right and at the bottom.
TEST(SolidFrame, PaintsBandAndBevelsAroundAnUntouchedInterior) {
    const Bgra inside{1, 2, 3, 4};
    auto image = FilledImage(10, 10, 32, inside);
    FCPixelSolidFrame frame(3, 1);
    SinglePixelProcessProc(image.get(), frame, nullptr);
    // The interior runs from F = 3 to W - F - 1 = 6 and keeps its colour and its alpha.
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 6; ++x) EXPECT_EQ(PixelOf(*image, x, y), inside) << x << "," << y;
    const std::vector<Probe> probes = {{1, 1, kMain},      {5, 1, kMain},      {1, 5, kMain},
                                       {0, 5, kHighlight}, {5, 0, kHighlight}, {9, 0, kHighlight},
                                       {0, 0, kHighlight}, {2, 4, kShadow},    {4, 2, kShadow},
                                       {7, 2, kShadow},    {0, 9, kHighlight}};
    for (const Probe& p : probes) EXPECT_EQ(PixelOf(*image, p.x, p.y), p.expected) << p.x << "," << p.y;
    // On the left, column 1 stays flat between the outer bevel in column 0 and the inner one in
    // column 2. On the right, the inner bevel reaches column 8 and meets the outer one in column
    // 9, so nothing flat remains; the bottom is alike.
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(PixelOf(*image, 1, i), kMain) << "flat band on the left, row " << i;
        EXPECT_TRUE(IsBevel(PixelOf(*image, 8, i))) << "no flat band on the right, row " << i;
        EXPECT_TRUE(IsBevel(PixelOf(*image, i, 8))) << "no flat band at the bottom, column " << i;
    }
}

// Without bevels only the column x = W - F and the row y = H - F next to the interior are
// bevel pixels; at 24 bits each pixel takes three bytes.
TEST(SolidFrame, WithoutBevelsIsFlatExceptNextToTheInteriorOnTheRightAndBottom) {
    auto image = FilledImage(10, 10, 24, {1, 2, 3, 0});
    FCPixelSolidFrame frame(3, 0);
    SinglePixelProcessProc(image.get(), frame, nullptr);
    const Bgra main24{192, 192, 192, 0};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const Bgra p = PixelOf(*image, x, y);
            // The interior is tested first; the bevel strip is then column 7 from row 3 to 7 and
            // row 7 from column 3 to 7, as 10 - 3 = 7. Pixel (7, 2) is already flat band.
            if (x >= 3 && x <= 6 && y >= 3 && y <= 6)
                EXPECT_EQ(p, (Bgra{1, 2, 3, 0}));
            else if ((x == 7 && y >= 3 && y <= 7) || (y == 7 && x >= 3 && x <= 7))
                EXPECT_TRUE(p == (Bgra{255, 255, 255, 0}) || p == (Bgra{128, 128, 128, 0})) << x << "," << y;
            else
                EXPECT_EQ(p, main24) << x << "," << y;
        }
}

// The bevel of 2 must not be drawn by itself when the frame has no width.
TEST(SolidFrame, WidthZeroLeavesEverything) {
    auto image = CodedImage(4, 4, 32);
    const auto before = PixelBytes(*image);
    FCPixelSolidFrame frame(0, 2);
    SinglePixelProcessProc(image.get(), frame, nullptr);
    EXPECT_EQ(PixelBytes(*image), before);
}

}  // namespace
