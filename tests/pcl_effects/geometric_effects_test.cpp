/*
 * Checks the effects that move pixels about: mirrors, quarter turns, the ribbon and the cylinder.
 * Most source images store each pixel's own column in blue and row in green, so a result shows
 * where every pixel came from. Tables of cases hold makers instead of effects, and one test body
 * per table builds a fresh effect, runs it and compares the image with rows worked out by hand.
 * Single tests cover process rectangles, the colour table and round trips, and a last group checks
 * that depths too low for an effect leave the image as it was.
 */
#include <rastrelle/pcl_geometric_effects.h>

#include "effect_images.h"
#include "effect_makers.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pcltest;

namespace {

// One run on CodedImage(width, height, bitCount). The expected rows may have another shape than
// the source, as a quarter turn swaps width and height.
struct MoveCase {
    // Becomes part of the GoogleTest name, so it has to be unique within its group and made of
    // letters and digits.
    const char* name;
    Maker make;
    int width, height, bitCount;
    Rows expected;  // rows from the top
};

class PixelMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PixelMove, MovesWholePixelsAsHandComputed) {
    const auto& c = GetParam();
    auto image = CodedImage(c.width, c.height, c.bitCount);
    auto effect = c.make();
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    // RowsOf takes its size from the image after the run, so a wrong width or height fails here as
    // well as a wrong pixel.
    EXPECT_EQ(RowsOf(*image), c.expected);
}

// The 3 x 2 source reads A B C in the top row and D E F in the bottom row, all at 32 bits.
const Bgra A = CodedAt(32, 0, 0), B = CodedAt(32, 1, 0), C = CodedAt(32, 2, 0);
const Bgra D = CodedAt(32, 0, 1), E = CodedAt(32, 1, 1), F = CodedAt(32, 2, 1);

// At 8 bits only the blue byte of Coded is stored, so a pixel shows its column but not its row.
// PixelOf leaves the other three bytes 0.
Bgra Byte(int v) { return Bgra{uint8_t(v), 0, 0, 0}; }
// At 16 bits blue and green are stored, which gives both column and row.
Bgra Word(int x, int y) { return Bgra{uint8_t(x), uint8_t(y), 0, 0}; }

// With an odd width the middle column, B and E, keeps its place. A single row flipped top to
// bottom stays the same.
INSTANTIATE_TEST_SUITE_P(
    Mirrors, PixelMove,
    ::testing::Values(
        MoveCase{"FlipHorzOddWidth", Make<FCPixelFlipHorz>(), 3, 2, 32, {{C, B, A}, {F, E, D}}},
        MoveCase{"MirrorOddWidth", Make<FCPixelMirror>(), 3, 2, 32, {{C, B, A}, {F, E, D}}},
        MoveCase{"FlipRows", Make<FCPixelFlip>(), 3, 2, 32, {{D, E, F}, {A, B, C}}},
        MoveCase{"FlipOneRow", Make<FCPixelFlip>(), 3, 1, 32, {{A, B, C}}},
        MoveCase{"FlipHorzEightBits", Make<FCPixelFlipHorz>(), 4, 1, 8, {{Byte(3), Byte(2), Byte(1), Byte(0)}}},
        MoveCase{"FlipHorzSixteenBits", Make<FCPixelFlipHorz>(), 2, 2, 16,
                 {{Word(1, 0), Word(0, 0)}, {Word(1, 1), Word(0, 1)}}},
        MoveCase{"FlipSixteenBits", Make<FCPixelFlip>(), 2, 2, 16,
                 {{Word(0, 1), Word(1, 1)}, {Word(0, 0), Word(1, 0)}}}),
    [](const auto& info) { return info.param.name; });

// A 3 x 2 picture turned: 2 x 3, pixel (x, y) from the source's (y, 1 - x) clockwise and
// (2 - y, x) anticlockwise.
INSTANTIATE_TEST_SUITE_P(
    QuarterTurns, PixelMove,
    ::testing::Values(MoveCase{"Clockwise", Make<FCPixelRotate90>(), 3, 2, 32, {{D, A}, {E, B}, {F, C}}},
                      MoveCase{"Anticlockwise", Make<FCPixelRotate270>(), 3, 2, 32, {{C, F}, {B, E}, {A, D}}},
                      MoveCase{"ClockwiseEightBits", Make<FCPixelRotate90>(), 2, 1, 8, {{Byte(0)}, {Byte(1)}}},
                      MoveCase{"ClockwiseTwentyFourBits", Make<FCPixelRotate90>(), 1, 2, 24,
                               {{CodedAt(24, 0, 1), CodedAt(24, 0, 0)}}}),
    [](const auto& info) { return info.param.name; });

// Swing 100 of 4 rows: amp 3. Frequency 40 across 4 columns: shifts 3, 0, 3, 0.
const Bgra kNone{0, 0, 0, 0};
// With amp 3 only the bottom one of 4 rows survives, and each column puts it as many rows higher
// as its shift: row 0 for shift 3, row 3 for shift 0. All other pixels become zero, alpha
// included. Without amplitude, from swing 0 or a single row, the image is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ribbons, PixelMove,
    ::testing::Values(
        MoveCase{"NoSwingCopies", Make<FCPixelRibbon>(0, 7), 2, 2, 32, {{A, B}, {D, E}}},
        MoveCase{"FlatBandMovesUpByAmp", Make<FCPixelRibbon>(100, 0), 1, 4, 32,
                 {{CodedAt(32, 0, 3)}, {kNone}, {kNone}, {kNone}}},
        MoveCase{"WavingBand", Make<FCPixelRibbon>(100, 40), 4, 4, 32,
                 {{CodedAt(32, 0, 3), kNone, CodedAt(32, 2, 3), kNone},
                  {kNone, kNone, kNone, kNone},
                  {kNone, kNone, kNone, kNone},
                  {kNone, CodedAt(32, 1, 3), kNone, CodedAt(32, 3, 3)}}},
        MoveCase{"OneRowHasNoAmplitude", Make<FCPixelRibbon>(100, 0), 3, 1, 32, {{A, B, C}}},
        MoveCase{"SwingAboveHundredIsHundred", Make<FCPixelRibbon>(500, 0), 1, 4, 24,
                 {{CodedAt(24, 0, 3)}, {kNone}, {kNone}, {kNone}}}),
    [](const auto& info) { return info.param.name; });

// The sides differ, 5 x 3, so each turn changes the shape. One effect object meets both shapes in
// turn and must not keep sizes from the run before.
TEST(QuarterTurn, FourTurnsOrATurnEachWayRestoreTheImage) {
    auto image = CodedImage(5, 3, 32);
    const auto original = RowsOf(*image);
    FCPixelRotate90 clockwise;
    FCPixelRotate270 anticlockwise;
    SinglePixelProcessProc(image.get(), clockwise, nullptr);
    SinglePixelProcessProc(image.get(), anticlockwise, nullptr);
    EXPECT_EQ(RowsOf(*image), original);
    for (int i = 0; i < 4; ++i) SinglePixelProcessProc(image.get(), clockwise, nullptr);
    EXPECT_EQ(RowsOf(*image), original);
}

TEST(QuarterTurn, KeepsTheColourTableOfIndexedImages) {
    auto image = CodedImage(3, 2, 8);
    auto* table = reinterpret_cast<tagRGBQUAD*>(image->m_pInfo + 1);
    table[1] = tagRGBQUAD{10, 20, 30, 0};
    // The last of the 256 entries shows that the table is carried over to its end.
    table[255] = tagRGBQUAD{1, 2, 3, 0};
    FCPixelRotate90 turn;
    SinglePixelProcessProc(image.get(), turn, nullptr);
    ASSERT_EQ(image->m_pInfo->biWidth, 2);
    // The pointer is taken again because a turn that re-creates the image would leave the old one
    // dangling.
    table = reinterpret_cast<tagRGBQUAD*>(image->m_pInfo + 1);
    EXPECT_EQ(table[1].rgbRed, 30);
    EXPECT_EQ(table[255].rgbBlue, 1);
}

// The rectangle only decides whether the run happens; the whole image turns.
TEST(QuarterTurn, TurnsTheWholeImageWhateverTheRectangle) {
    auto image = CodedImage(3, 2, 32);
    FCPixelRotate90 turn;
    const tagRECT outside{5, 5, 9, 9};
    turn.SetProcessRect(&outside);
    SinglePixelProcessProc(image.get(), turn, nullptr);
    EXPECT_EQ(image->m_pInfo->biWidth, 3);

    // Right and bottom are exclusive, so this covers the single pixel (2, 1), which is enough to
    // turn all six.
    const tagRECT corner{2, 1, 3, 2};
    turn.SetProcessRect(&corner);
    SinglePixelProcessProc(image.get(), turn, nullptr);
    EXPECT_EQ(RowsOf(*image), (Rows{{D, A}, {E, B}, {F, C}}));
}

// Pixels of the rectangle's left half exchange with their mirror positions outside it; those
// of its right half do nothing.
TEST(Mirror, ActsFromTheLeftHalfOfTheWholeImage) {
    auto image = CodedImage(4, 1, 32);
    FCPixelFlipHorz flip;
    const tagRECT first{0, 0, 1, 1};
    flip.SetProcessRect(&first);
    SinglePixelProcessProc(image.get(), flip, nullptr);
    const Bgra X3 = CodedAt(32, 3, 0), X1 = CodedAt(32, 1, 0), X2 = CodedAt(32, 2, 0), X0 = CodedAt(32, 0, 0);
    EXPECT_EQ(RowsOf(*image), (Rows{{X3, X1, X2, X0}}));

    // The half is measured on the image, not on the rectangle. Column 2 lies in this rectangle's
    // left half but past the middle of the 4 columns, so nothing moves.
    const tagRECT rightHalf{2, 0, 4, 1};
    flip.SetProcessRect(&rightHalf);
    SinglePixelProcessProc(image.get(), flip, nullptr);
    EXPECT_EQ(RowsOf(*image), (Rows{{X3, X1, X2, X0}}));
}

TEST(Mirror, TwiceRestoresTheImage) {
    auto image = CodedImage(5, 3, 24);
    const auto original = RowsOf(*image);
    FCPixelFlipHorz flip;
    SinglePixelProcessProc(image.get(), flip, nullptr);
    // Without this an effect that does nothing would pass the test.
    EXPECT_NE(RowsOf(*image), original);
    SinglePixelProcessProc(image.get(), flip, nullptr);
    EXPECT_EQ(RowsOf(*image), original);
}

// Half width 10: column x reads round(10 - asin((10 - x) / 10) x 10), within 0..19.
TEST(Cylinder, KeepsTheMiddleAndRepeatsTheEdges) {
    auto image = CodedImage(20, 2, 32);
    FCPixelCylinder cylinder;
    SinglePixelProcessProc(image.get(), cylinder, nullptr);
    // Pairs of column and source column. Column 3 gives 10 - asin(0.7) x 10 = 2.2, so 2; column 1
    // gives -1.2, held at 0; column 18 gives 19.3, so 19.
    const std::vector<std::pair<int, int>> sources = {{0, 0},   {1, 0},   {2, 1},   {3, 2},   {4, 4},  {6, 6},
                                                      {10, 10}, {16, 16}, {17, 18}, {18, 19}, {19, 19}};
    for (auto [x, source] : sources) {
        EXPECT_EQ(PixelOf(*image, x, 0), CodedAt(32, source, 0)) << x;
        EXPECT_EQ(PixelOf(*image, x, 1), CodedAt(32, source, 1)) << x;
    }
}

// A depth below what the effect accepts; the image is 4 x 3 in every case.
struct RefusalCase {
    const char* name;
    Maker make;
    int bitCount;
};

class RefusedImage : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedImage, IsLeftUntouched) {
    // PatternImage fills the raw bytes, since SetPixel works in whole bytes and would write
    // nothing at 1 or 4 bits.
    auto image = PatternImage(4, 3, GetParam().bitCount);
    const auto before = PixelBytes(*image);
    auto effect = GetParam().make();
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    EXPECT_EQ(image->m_pInfo->biWidth, 4);
    EXPECT_EQ(image->m_pInfo->biBitCount, GetParam().bitCount);
    EXPECT_EQ(PixelBytes(*image), before);
}

INSTANTIATE_TEST_SUITE_P(
    UnderEightBits, RefusedImage,
    ::testing::Values(RefusalCase{"FlipHorz", Make<FCPixelFlipHorz>(), 4},
                      RefusalCase{"Mirror", Make<FCPixelMirror>(), 4}, RefusalCase{"Flip", Make<FCPixelFlip>(), 1},
                      RefusalCase{"Rotate90", Make<FCPixelRotate90>(), 4},
                      RefusalCase{"Rotate270", Make<FCPixelRotate270>(), 4}),
    [](const auto& info) { return info.param.name; });

// These effects need 24 bits, while the mirrors above also work at 8 and 16.
INSTANTIATE_TEST_SUITE_P(
    UnderTwentyFourBits, RefusedImage,
    ::testing::Values(RefusalCase{"Splash", Make<FCPixelSplash>(3), 16},
                      RefusalCase{"Shift", Make<FCPixelShift>(5), 16},
                      RefusalCase{"WhirlPinch", Make<FCPixelWhirlPinch>(1.0, 0.5), 16},
                      RefusalCase{"Ribbon", Make<FCPixelRibbon>(50, 10), 8},
                      RefusalCase{"Cylinder", Make<FCPixelCylinder>(), 16}),
    [](const auto& info) { return info.param.name; });

}  // namespace
