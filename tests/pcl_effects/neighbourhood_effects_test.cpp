/*
 * Checks effects that compute a pixel from those around it: emboss, deinterlace, mosaic, median
 * filter and oil paint. Small pictures are written out as rows of colours, run through
 * SinglePixelProcessProc and compared with results worked out by hand. Table-driven cases share
 * one test body, with a factory that makes the effect and an optional rectangle; the window
 * filters get pictures built so that a window in the wrong place gives another colour. Images of
 * 24 bits read back with alpha 0, so their expected colours carry 0 there.
 */
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "effect_images.h"
#include "effect_makers.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

// The first row sets the width, so there must be at least one row and none may be longer than the
// first.
std::unique_ptr<FCObjImage> ImageOf(const Rows& rows, int bitCount) {
    auto image = MakeImage(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), bitCount);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) SetPixel(*image, int(x), int(y), rows[y][x]);
    return image;
}

struct NeighbourCase {
    const char* name;
    Maker make;
    int bitCount;
    Rows in;
    Rows expected;
    tagRECT rect{0, 0, 0, 0};  // empty: the whole image
};

class Neighbourhood : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbourhood, ComputesEachPixelFromItsNeighbours) {
    const auto& c = GetParam();
    auto image = ImageOf(c.in, c.bitCount);
    auto effect = c.make();
    // Only the horizontal extent is tested, which is enough to tell the default rectangle from a
    // real one.
    if (c.rect.right > c.rect.left) effect->SetProcessRect(&c.rect);
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    // The whole picture is compared, so pixels outside the rectangle are also checked to be
    // unchanged.
    EXPECT_EQ(RowsOf(*image), c.expected);
}

// Colour sums 60, 350, 0, 765: differences / 3 are -96, 116, -255; the last column is 128.
const std::vector<Bgra> kRow = {{10, 20, 30, 40}, {200, 100, 50, 255}, {0, 0, 0, 0}, {255, 255, 255, 128}};

// A pixel becomes 128 plus level times (its colour sum minus that of its right neighbour) / 3,
// clamped to 0..255, and keeps its alpha. At level 1 the first pixel is 128 - 96 = 32 and the
// second 128 + 116 = 244; at level 2 both leave the range. INT_MAX has to saturate in the same
// way, not wrap round.
INSTANTIATE_TEST_SUITE_P(
    Emboss, Neighbourhood,
    ::testing::Values(
        NeighbourCase{"LevelOne", Make<FCPixelEmboss>(1), 32, {kRow},
                      {{{32, 32, 32, 40}, {244, 244, 244, 255}, {0, 0, 0, 0}, {128, 128, 128, 128}}}},
        NeighbourCase{"LevelTwoClamps", Make<FCPixelEmboss>(2), 32, {kRow},
                      {{{0, 0, 0, 40}, {255, 255, 255, 255}, {0, 0, 0, 0}, {128, 128, 128, 128}}}},
        NeighbourCase{"LevelZeroIsMidGrey", Make<FCPixelEmboss>(0), 24, {kRow},
                      {{{128, 128, 128, 0}, {128, 128, 128, 0}, {128, 128, 128, 0}, {128, 128, 128, 0}}}},
        NeighbourCase{"HugeLevelSaturates", Make<FCPixelEmboss>(INT_MAX), 32, {kRow},
                      {{{0, 0, 0, 40}, {255, 255, 255, 255}, {0, 0, 0, 0}, {128, 128, 128, 128}}}}),
    [](const auto& info) { return info.param.name; });

// Field 1 of five rows: row 1 from rows 0 and 2 (s = 306, alpha 153), row 3 from rows 2 and 4
// (s = 51, alpha 25). Field 0: row 2 from rows 1 and 3.
const Rows kFields = {{{100, 50, 0, 255}}, {{1, 1, 1, 1}}, {{0, 100, 200, 51}}, {{9, 9, 9, 9}}, {{30, 30, 30, 0}}};

// Colours are weighted by alpha and s is the sum of the two alphas: blue in row 1 is (100 x 255 +
// 0 x 51) / 306 = 83, and the new alpha is s / 2. Where s is 1, that alpha truncates to 0 and the
// old colour stays. Rows are counted from the top of the image, not of the rectangle: with the
// rectangle starting at row 1, row 3 is still the one recomputed. Row 1 stays there because the
// row above it lies outside.
INSTANTIATE_TEST_SUITE_P(
    Deinterlace, Neighbourhood,
    ::testing::Values(
        NeighbourCase{"OddRows", Make<FCPixelDeinterlace>(1), 32, kFields,
                      {{{100, 50, 0, 255}}, {{83, 58, 33, 153}}, {{0, 100, 200, 51}}, {{0, 100, 200, 25}},
                       {{30, 30, 30, 0}}}},
        NeighbourCase{"EvenRows", Make<FCPixelDeinterlace>(0), 32, kFields,
                      {{{100, 50, 0, 255}}, {{1, 1, 1, 1}}, {{8, 8, 8, 5}}, {{9, 9, 9, 9}}, {{30, 30, 30, 0}}}},
        NeighbourCase{"OtherFieldValues", Make<FCPixelDeinterlace>(2), 32, kFields, kFields},
        NeighbourCase{"TransparentKeepsColour", Make<FCPixelDeinterlace>(1), 32,
                      {{{1, 2, 3, 0}}, {{7, 7, 7, 9}}, {{4, 5, 6, 1}}},
                      {{{1, 2, 3, 0}}, {{7, 7, 7, 0}}, {{4, 5, 6, 1}}}},
        NeighbourCase{"FirstAndLastRowsOfTheRectangleStay", Make<FCPixelDeinterlace>(1), 32, kFields,
                      {{{100, 50, 0, 255}}, {{1, 1, 1, 1}}, {{0, 100, 200, 51}}, {{0, 100, 200, 25}},
                       {{30, 30, 30, 0}}},
                      tagRECT{0, 1, 1, 5}}),
    [](const auto& info) { return info.param.name; });

// Block 2 over 3 x 2: the first block's opaque pixels average to 25500 / 765 = 33 with alpha
// 765 / 4; the cut block (2, 0) averages its column: alpha 128 / 2.
const Rows kBlocks = {{{100, 0, 0, 255}, {0, 100, 0, 255}, {10, 20, 30, 128}},
                      {{0, 0, 100, 255}, {200, 200, 200, 0}, {50, 60, 70, 0}}};
// Both divisions truncate: 33.3 becomes 33 and 191.25 becomes 191. The transparent pixel adds
// nothing to the colour but counts among the four that share the alpha.
const Bgra kFirstBlock{33, 33, 33, 191}, kCutBlock{10, 20, 30, 64}, kZero{0, 0, 0, 0};

// A block whose alphas sum to 0 has no average and becomes all zero. Blocks are aligned to the
// image, not to the rectangle: with the rectangle starting at column 1, the origin (0, 0) of the
// first block is never averaged, so (1, 0) and (1, 1) receive its original colour 100, 0, 0, 255.
INSTANTIATE_TEST_SUITE_P(
    Mosaic, Neighbourhood,
    ::testing::Values(
        NeighbourCase{"Blocks", Make<FCPixelMosaic>(2), 32, kBlocks,
                      {{kFirstBlock, kFirstBlock, kCutBlock}, {kFirstBlock, kFirstBlock, kCutBlock}}},
        NeighbourCase{"BlockOfOneClearsTransparentPixels", Make<FCPixelMosaic>(1), 32, kBlocks,
                      {{{100, 0, 0, 255}, {0, 100, 0, 255}, {10, 20, 30, 128}}, {{0, 0, 100, 255}, kZero, kZero}}},
        NeighbourCase{"BlockOfZeroIsOne", Make<FCPixelMosaic>(0), 32, kBlocks,
                      {{{100, 0, 0, 255}, {0, 100, 0, 255}, {10, 20, 30, 128}}, {{0, 0, 100, 255}, kZero, kZero}}},
        NeighbourCase{"NegativeBlockClearsEverything", Make<FCPixelMosaic>(-2), 32, kBlocks,
                      {{kZero, kZero, kZero}, {kZero, kZero, kZero}}},
        NeighbourCase{"RectangleInsideABlockCopiesTheUnprocessedOrigin", Make<FCPixelMosaic>(2), 32, kBlocks,
                      {{{100, 0, 0, 255}, {100, 0, 0, 255}, kCutBlock}, {{0, 0, 100, 255}, {100, 0, 0, 255}, kCutBlock}},
                      tagRECT{1, 0, 3, 2}}),
    [](const auto& info) { return info.param.name; });

// One block covers 40000 pixels, so the weighted blue sum is 40000 x 255 x 255 = 2601000000, more
// than a signed 32-bit integer can hold.
TEST(Mosaic, AveragesLargeBlocksWithoutOverflow) {
    auto image = FilledImage(200, 200, 32, {255, 254, 253, 255});
    FCPixelMosaic mosaic(200);
    SinglePixelProcessProc(image.get(), mosaic, nullptr);
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{255, 254, 253, 255}));
    EXPECT_EQ(PixelOf(*image, 199, 199), (Bgra{255, 254, 253, 255}));
}

// A 5 x 5 picture whose window about (2, 2) holds the blues 50 10 30 / 90 20 70 / 40 80 60;
// green and red tell the records apart.
std::unique_ptr<FCObjImage> MedianPicture(int bitCount) {
    // The border has blue 0, so a window that is too large or misplaced pulls the median down.
    auto image = FilledImage(5, 5, bitCount, {0, 0, 0, 99});
    const int blues[3][3] = {{50, 10, 30}, {90, 20, 70}, {40, 80, 60}};
    // Column and row go into green and red, which shows from which record the result was taken.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) SetPixel(*image, 1 + i, 1 + j, {uint8_t(blues[j][i]), uint8_t(i), uint8_t(j), 99});
    return image;
}

TEST(MedianFilter, TakesTheColourOfTheRecordWithTheMiddleBlue) {
    auto image = MedianPicture(32);
    FCPixelMedianFilter odd(3);
    SinglePixelProcessProc(image.get(), odd, nullptr);
    // Sorted, the blues are 10 20 30 40 50 60 70 80 90; index 4 is 50, the record at the window's
    // top left. Its green and red come along with it instead of being sorted on their own.
    EXPECT_EQ(PixelOf(*image, 2, 2), (Bgra{50, 0, 0, 99}));

    // An even window reaches one pixel further up and left: 50 10 / 90 20, index 2 is 50.
    auto even = MedianPicture(24);
    FCPixelMedianFilter window(2);
    SinglePixelProcessProc(even.get(), window, nullptr);
    EXPECT_EQ(PixelOf(*even, 2, 2), (Bgra{50, 0, 0, 0}));
}

struct UniformCase {
    const char* name;
    Maker make;
    int bitCount;
};

// Any weighting or choice among equal pixels gives the same colour, so a deviation means that a
// window read something outside the picture.
class UniformImage : public ::testing::TestWithParam<UniformCase> {};

// Windows that reach past the edges see the edges repeated, at 24 bits as at 32.
TEST_P(UniformImage, StaysUniformUpToItsEdges) {
    const Bgra colour = GetParam().bitCount == 32 ? Bgra{7, 8, 9, 200} : Bgra{7, 8, 9, 0};
    auto image = FilledImage(6, 4, GetParam().bitCount, colour);
    auto effect = GetParam().make();
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelOf(*image, x, y), colour) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Windows, UniformImage,
                         ::testing::Values(UniformCase{"MedianOne", Make<FCPixelMedianFilter>(1), 24},
                                           UniformCase{"MedianThree", Make<FCPixelMedianFilter>(3), 24},
                                           UniformCase{"MedianFour", Make<FCPixelMedianFilter>(4), 32},
                                           UniformCase{"OilPaintOne", Make<FCPixelOilPaint>(1), 24},
                                           UniformCase{"OilPaintThree", Make<FCPixelOilPaint>(3), 32}),
                         [](const auto& info) { return info.param.name; });

// A size below 1 acts as 1, and the median of a single record is the pixel itself.
TEST(MedianFilter, WindowOfOneChangesNothing) {
    auto image = MedianPicture(32);
    const auto before = PixelBytes(*image);
    FCPixelMedianFilter single(-4);
    SinglePixelProcessProc(image.get(), single, nullptr);
    EXPECT_EQ(PixelBytes(*image), before);
}

// Oil paint of radius over the pixel (2, 2) alone; its colour afterwards.
Bgra OilPaintCentre(FCObjImage& image, int radius) {
    FCPixelOilPaint oil(radius);
    const tagRECT centre{2, 2, 3, 3};
    oil.SetProcessRect(&centre);
    SinglePixelProcessProc(&image, oil, nullptr);
    return PixelOf(image, 2, 2);
}

// The window about (2, 2), grey levels by (b + g + r) / 3 in scan order: 10 30 10 / 30 20 30 /
// 10 30 50. Level 10 leads until level 30 reaches three at (3, 2) and four at (2, 3).
TEST(OilPaint, TheMostFrequentLevelWinsWithTheColourWhereItTookTheLead) {
    // The surroundings have level 200, outside the levels of the window, and would show up if the
    // radius were exceeded.
    auto image = FilledImage(5, 5, 32, {200, 200, 200, 77});
    const Rows window = {{{30, 0, 0, 1}, {90, 0, 0, 2}, {0, 30, 0, 3}},
                         {{0, 90, 0, 4}, {60, 0, 0, 5}, {0, 0, 90, 6}},
                         {{0, 0, 30, 7}, {45, 45, 0, 8}, {150, 0, 0, 9}}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) SetPixel(*image, 1 + i, 1 + j, window[j][i]);
    // The colour is replaced whenever a count passes the highest so far. Level 10 draws level with
    // three at (1, 3), which changes nothing; level 30 then reaches four at (2, 3) and brings 45,
    // 45, 0. Alpha 5 is that of the centre pixel itself.
    EXPECT_EQ(OilPaintCentre(*image, 1), (Bgra{45, 45, 0, 5}));
}

// With every level different the first pixel of the window wins; a radius of 0 acts as 1.
TEST(OilPaint, TieGoesToTheTopLeftOfTheWindow) {
    auto image = MakeImage(5, 5, 24);
    // The level of a pixel is x + 5y, so no two are equal. The window starts at (1, 1) with level
    // 6, which is blue 18.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) SetPixel(*image, x, y, {uint8_t(3 * (x + 5 * y)), 0, 0, 0});
    EXPECT_EQ(OilPaintCentre(*image, 0), (Bgra{18, 0, 0, 0}));
}

TEST(ThirtyTwoBitOnly, DeinterlaceAndMosaicRefuseTwentyFourBits) {
    FCPixelDeinterlace deinterlace(1);
    FCPixelMosaic mosaic(2);
    for (FCSinglePixelProcessBase* effect : std::initializer_list<FCSinglePixelProcessBase*>{&deinterlace, &mosaic}) {
        // Each effect gets a fresh picture, so a change made by one cannot hide behind the other.
        auto image = PatternImage(4, 4, 24);
        const auto before = PixelBytes(*image);
        SinglePixelProcessProc(image.get(), *effect, nullptr);
        EXPECT_EQ(PixelBytes(*image), before);
    }
}

}  // namespace
