/*
 * Checks the checkerboard fills, DIFillPatchColor32 and DIFillPatchColor32Ex, against a rule
 * worked out separately for each pixel. Expected numbers the cells from the offset and picks the
 * colour by parity, and MatchesBoard applies it to a whole image. Parameterised tests vary the
 * cell size and offset up to the limits of int, and others check that bad sizes, depths and
 * handles are refused without a write.
 */
#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using blits_test::TestImage;

constexpr uint32_t kFirst = 0xFF0000FFu;
constexpr uint32_t kSecond = 0xFF00FF00u;

// C++ division rounds toward zero, so -1 / 4 is 0, the same as 1 / 4. Taking 1 off when the signs
// differ and a remainder is left gives -1, which keeps the cells on either side of the offset
// apart.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The colour of a pixel on a checkerboard whose cell at (offX, offY) has the first colour.
uint32_t Expected(int x, int y, int cellW, int cellH, int offX, int offY) {
    // The subtraction is done in 64 bits because x - INT_MIN does not fit in an int.
    const int64_t column = FloorDiv(int64_t{x} - offX, cellW);
    const int64_t row = FloorDiv(int64_t{y} - offY, cellH);
    // Comparing with 0 also works for negative differences, where an odd one leaves -1 and not 1.
    // Taking column - row or column + row gives the same parity.
    return ((column - row) % 2 == 0) ? kFirst : kSecond;
}

// Stops at the first wrong pixel and returns its position, so a bad fill gives one message and not
// one for each pixel.
testing::AssertionResult MatchesBoard(const TestImage& image, int cellW, int cellH, int offX, int offY) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.Get32(x, y) != Expected(x, y, cellW, cellH, offX, offY))
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

TEST(FillPatchColor32, TenByTenInFourByFourCells) {
    TestImage image(10, 10, 32);
    EXPECT_EQ(DIFillPatchColor32(image.handle(), 4, 4, kFirst, kSecond), 1);
    EXPECT_TRUE(MatchesBoard(image, 4, 4, 0, 0));
    EXPECT_EQ(image.Get32(0, 0), kFirst);
    EXPECT_EQ(image.Get32(4, 0), kSecond);
    // Pixel (5, 5) lies in cell (1, 1), whose difference is 0, so diagonal neighbours share a
    // colour.
    EXPECT_EQ(image.Get32(5, 5), kFirst);
    EXPECT_EQ(image.Get32(9, 9), kFirst);  // the last cell, 2 pixels wide
}

struct Phase {
    int cellW, cellH, offX, offY;
};

void PrintTo(const Phase& p, std::ostream* os) {
    *os << "cells " << p.cellW << " x " << p.cellH << " offset (" << p.offX << ", " << p.offY << ")";
}

class FillPatchPhaseTest : public testing::TestWithParam<Phase> {};

// The offset may lie outside the image; the board is then extended back to it.
TEST_P(FillPatchPhaseTest, CellAtTheOffsetHasTheFirstColour) {
    const Phase& p = GetParam();
    TestImage image(23, 17, 32);
    EXPECT_EQ(DIFillPatchColor32Ex(image.handle(), p.cellW, p.cellH, kFirst, kSecond, p.offX, p.offY), 1);
    EXPECT_TRUE(MatchesBoard(image, p.cellW, p.cellH, p.offX, p.offY));
}

// On the 23 x 17 image these include offsets past the far edges, negative offsets, one-pixel cells
// and cells larger than the image. In the last case the offset 3 puts columns 0 to 2 in cell -1,
// which has the second colour, and the rest in cell 0.
INSTANTIATE_TEST_SUITE_P(Phases, FillPatchPhaseTest,
                         testing::Values(Phase{10, 10, 5, 0}, Phase{4, 3, 0, 0}, Phase{4, 3, 1, 2}, Phase{5, 5, -3, -7},
                                         Phase{3, 4, 25, 40}, Phase{6, 2, -40, 13}, Phase{1, 1, INT_MAX, INT_MIN},
                                         Phase{2, 3, INT_MIN, INT_MAX}, Phase{100, 100, 7, 7},
                                         Phase{INT_MAX, INT_MAX, 3, -3}));

TEST(FillPatchColor32Ex, OffsetFiveShowsFivePixelsOfTheSecondColourFirst) {
    TestImage image(30, 10, 32);
    // Pixel 0 lies in cell floor(-5 / 10) = -1, so the first five pixels have the second colour.
    // Cell 0 runs from 5 to 14, and cell 1 starts at 15.
    EXPECT_EQ(DIFillPatchColor32Ex(image.handle(), 10, 10, kFirst, kSecond, 5, 0), 1);
    EXPECT_EQ(image.Get32(0, 0), kSecond);
    EXPECT_EQ(image.Get32(4, 0), kSecond);
    EXPECT_EQ(image.Get32(5, 0), kFirst);
    EXPECT_EQ(image.Get32(15, 0), kSecond);
}

// Compares the whole row data, so the two entry points must agree on every byte and not just on
// sampled pixels.
TEST(FillPatchColor32Ex, ZeroOffsetsGiveThePlainBoard) {
    TestImage plain(13, 9, 32);
    TestImage shifted(13, 9, 32);
    DIFillPatchColor32(plain.handle(), 3, 2, kFirst, kSecond);
    DIFillPatchColor32Ex(shifted.handle(), 3, 2, kFirst, kSecond, 0, 0);
    EXPECT_EQ(plain.Rows(), shifted.Rows());
}

struct Refusal {
    int cellW, cellH, bitCount;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << "cells " << r.cellW << " x " << r.cellH << " on " << r.bitCount << " bits";
}

class FillPatchRefusalTest : public testing::TestWithParam<Refusal> {};

// The same bad values go through both entry points, and the image must still be all zeros after
// both.
TEST_P(FillPatchRefusalTest, RefusesAndLeavesTheImage) {
    const Refusal& r = GetParam();
    TestImage image(8, 8, r.bitCount);
    EXPECT_EQ(DIFillPatchColor32(image.handle(), r.cellW, r.cellH, kFirst, kSecond), 0);
    EXPECT_EQ(DIFillPatchColor32Ex(image.handle(), r.cellW, r.cellH, kFirst, kSecond, 3, 3), 0);
    for (uint8_t byte : image.Rows()) ASSERT_EQ(byte, 0);
}

// Each of the first four cases has one bad cell size, zero or negative, on a depth that is
// otherwise accepted; the last two have good sizes on depths that are not.
INSTANTIATE_TEST_SUITE_P(Refusals, FillPatchRefusalTest,
                         testing::Values(Refusal{0, 4, 32}, Refusal{4, 0, 32}, Refusal{-4, 4, 32}, Refusal{4, -1, 32},
                                         Refusal{INT_MIN, INT_MIN, 32}, Refusal{4, 4, 24}, Refusal{4, 4, 8}));

// The empty image has a handle that is not null, so it tests a different refusal from the null
// handle.
TEST(FillPatchColor32, RefusesNullAndEmpty) {
    TestImage empty;
    EXPECT_EQ(DIFillPatchColor32(nullptr, 2, 2, kFirst, kSecond), 0);
    EXPECT_EQ(DIFillPatchColor32Ex(nullptr, 2, 2, kFirst, kSecond, 0, 0), 0);
    EXPECT_EQ(DIFillPatchColor32(empty.handle(), 2, 2, kFirst, kSecond), 0);
}

}  // namespace
