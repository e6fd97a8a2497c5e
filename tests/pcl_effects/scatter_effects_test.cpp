/*
 * Checks the two random effects, splash and shift, by predicting their draws. DrawsFrom reads the
 * numbers ahead and seeds the generator again, so the effect receives the same sequence and each
 * result can be computed exactly. This fixes the number and order of the draws as well as the
 * pixels. The generator is global, so nothing else may draw between DrawsFrom and the run.
 */
#include <rastrelle/pcl_geometric_effects.h>

#include "effect_images.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

using namespace pcltest;

namespace {

inline constexpr unsigned kSeed = 1234;

// The draws a run will take, read ahead from the same seed.
std::vector<int> DrawsFrom(unsigned seed, int count) {
    std::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(std::rand());
    // Rewinds the sequence; without this the effect would start after the numbers just read.
    std::srand(seed);
    return draws;
}

// half is the block size in use divided by two, after sizes below 3 are raised to 3: block 2 gives
// 1, block 4 gives 2.
struct SplashCase {
    int block;
    int half;  // offsets -half .. block - 1 - half
};

class Splash : public ::testing::TestWithParam<SplashCase> {};

// Each pixel copies the source at (x - half + r1 % block, y - half + r2 % block), clamped.
TEST_P(Splash, CopiesTheDrawnNeighbourClampedToTheImage) {
    const int width = 5, height = 4, used = GetParam().block < 3 ? 3 : GetParam().block;
    auto image = CodedImage(width, height, 32);
    const std::vector<int> draws = DrawsFrom(kSeed, 2 * width * height);
    FCPixelSplash splash(GetParam().block);
    SinglePixelProcessProc(image.get(), splash, nullptr);
    // Draws are used in pairs, row by row from the top, the horizontal one first.
    for (int y = 0, i = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, i += 2) {
            const int sx = std::clamp(x - GetParam().half + draws[i] % used, 0, width - 1);
            const int sy = std::clamp(y - GetParam().half + draws[i + 1] % used, 0, height - 1);
            // The expected colour is that of the untouched picture, so the effect must not read
            // pixels it has already overwritten.
            EXPECT_EQ(PixelOf(*image, x, y), Coded(sx, sy)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Blocks, Splash,
                         ::testing::Values(SplashCase{1, 1}, SplashCase{2, 1}, SplashCase{3, 1}, SplashCase{4, 2},
                                           SplashCase{7, 3}));

// Row y of a coded image after a shift by s: right shifts repeat the first pixel, left
// shifts the last.
std::vector<Bgra> ShiftedRow(int y, int width, int s, bool right) {
    std::vector<Bgra> row;
    for (int x = 0; x < width; ++x) {
        // For width 4 and s = 2, a right shift reads columns 0 0 0 1 and a left shift 2 3 3 3.
        const int source = right ? (x < s ? 0 : x - s) : (x + s < width ? x + s : width - 1);
        row.push_back(Coded(source, y));
    }
    return row;
}

struct ShiftCase {
    const char* name;
    int maxShift;
};

class Shift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shift, MovesEachRowByItsDraws) {
    const int width = 4, height = 6;
    auto image = CodedImage(width, height, 32);
    // A row takes two draws at most; the extra one serves the check at the end.
    const std::vector<int> draws = DrawsFrom(kSeed, 2 * height + 1);
    FCPixelShift shift(GetParam().maxShift);
    SinglePixelProcessProc(image.get(), shift, nullptr);
    // The shift can equal the maximum, hence the + 1; INT_MAX is lowered first so that the
    // addition does not overflow.
    const int modulus = std::min(GetParam().maxShift, INT_MAX - 1) + 1;
    size_t next = 0;
    for (int y = 0; y < height; ++y) {
        const int s = draws[next++] % modulus;
        // A row with shift 0 takes no draw for its direction, so next must not advance there or
        // later rows would be predicted from the wrong numbers.
        const bool right = s != 0 && (draws[next++] & 1);
        std::vector<Bgra> row;
        for (int x = 0; x < width; ++x) row.push_back(PixelOf(*image, x, y));
        EXPECT_EQ(row, ShiftedRow(y, width, s, right)) << "row " << y << " shift " << s;
    }
    // Nothing more was drawn.
    EXPECT_EQ(std::rand(), draws[next]);
}

INSTANTIATE_TEST_SUITE_P(Shifts, Shift,
                         ::testing::Values(ShiftCase{"UpToTwo", 2}, ShiftCase{"UpToFive", 5},
                                           ShiftCase{"BeyondTheWidth", 1000}, ShiftCase{"Largest", INT_MAX}),
                         [](const auto& info) { return info.param.name; });

TEST(ShiftEffect, WithoutShiftOrOffColumnZeroNothingChangesAndNothingIsDrawn) {
    auto image = CodedImage(4, 3, 24);
    const auto before = PixelBytes(*image);
    const std::vector<int> draws = DrawsFrom(kSeed, 1);
    FCPixelShift still(0);
    SinglePixelProcessProc(image.get(), still, nullptr);
    FCPixelShift negative(-3);
    SinglePixelProcessProc(image.get(), negative, nullptr);
    FCPixelShift offColumnZero(3);
    // Column 0 is left out of the rectangle, and with it the point at which a row would draw its
    // shift.
    const tagRECT rect{1, 0, 4, 3};
    offColumnZero.SetProcessRect(&rect);
    SinglePixelProcessProc(image.get(), offColumnZero, nullptr);
    EXPECT_EQ(PixelBytes(*image), before);
    // One check covers all three runs: a single draw in any of them would have moved the sequence
    // on.
    EXPECT_EQ(std::rand(), draws[0]);
}

}  // namespace
