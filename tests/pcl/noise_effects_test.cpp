/*
 * Checks the two noise effects, FCPixelAddNoise and FCPixelNoisify, by running them over one-row
 * images with SinglePixelProcessProc. Both take their randomness from std::rand, so a test that
 * needs exact values seeds the generator, records the draws, seeds it again in the same way and
 * runs the effect. One more draw afterwards shows how many the effect used. The remaining tests
 * set no seed and check limits that hold for any draws.
 */
#include <rastrelle/pcl_color_effects.h>

#include "test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

// The test plays the host here: it seeds the process-wide generator to know the draws.
std::vector<int> DrawsAfterSeed(unsigned seed, int count) {
    // Leaves the generator advanced by count draws, so the caller has to seed it again before
    // running the effect.
    std::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(std::rand());
    return draws;
}

// With level 2 the noise is -1 below a quarter of the range, +1 from three quarters, else 0.
int NoiseOfLevelTwo(int draw) {
    // Maps a draw to 0 to 1 on the premise that std::rand goes up to 2147483647.
    const double unit = draw / 2147483647.0;
    return unit < 0.25 ? -1 : unit >= 0.75 ? 1 : 0;
}

TEST(AddNoise, BlueTakesTheFirstOfThreeDrawsPerPixel) {
    // Two pixels use six draws; the seventh is what std::rand must return once the effect is done.
    const auto draws = DrawsAfterSeed(11, 7);
    auto image = RowImage({{100, 100, 100, 3}, {0, 255, 100, 4}}, 32);
    std::srand(11);
    FCPixelAddNoise noise(2);
    SinglePixelProcessProc(image.get(), noise, nullptr);
    const Bgra first = PixelOf(*image, 0, 0);
    EXPECT_EQ(first[0], 100 + NoiseOfLevelTwo(draws[0]));
    EXPECT_EQ(first[1], 100 + NoiseOfLevelTwo(draws[1]));
    EXPECT_EQ(first[2], 100 + NoiseOfLevelTwo(draws[2]));
    EXPECT_EQ(first[3], 3);
    const Bgra second = PixelOf(*image, 1, 0);
    // Only red is compared for the second pixel: its blue 0 and green 255 sit at the ends of the
    // range, where noise can be clipped. Red is the third draw of the second pixel, index 5.
    EXPECT_EQ(second[2], 100 + NoiseOfLevelTwo(draws[5]));
    EXPECT_EQ(std::rand(), draws[6]);
}

TEST(AddNoise, ExtremeLevelsSaturate) {
    FCPixelAddNoise noise(INT_MIN);
    auto image = RowImage(std::vector<Bgra>(16, Bgra{128, 128, 128, 0}), 24);
    SinglePixelProcessProc(image.get(), noise, nullptr);
    for (int x = 0; x < 16; ++x)
        for (int c = 0; c < 3; ++c) {
            const int v = PixelOf(*image, x, 0)[c];
            // 128 is accepted as well because a draw can yield a noise of zero, which no level
            // enlarges.
            EXPECT_TRUE(v == 0 || v == 255 || v == 128) << v;
        }
}

TEST(Noisify, GaussStaysInItsRangeAndTakesFourDraws) {
    // 100 values at four draws each, plus the one that has to follow them.
    const auto draws = DrawsAfterSeed(3, 401);
    std::srand(3);
    FCPixelNoisify noisify(10);
    for (int i = 0; i < 100; ++i) {
        const double g = noisify.GenGauss();
        // The limit lies just above 2 x sqrt(3) = 3.4641, which leaves room for rounding only.
        ASSERT_GE(g, -3.4642);
        ASSERT_LE(g, 3.4642);
    }
    EXPECT_EQ(std::rand(), draws[400]);
}

TEST(Noisify, OneGreyNoisePerPixel) {
    auto image = RowImage(std::vector<Bgra>(32, Bgra{100, 100, 100, 6}), 32);
    FCPixelNoisify noisify(50);
    SinglePixelProcessProc(image.get(), noisify, nullptr);
    for (int x = 0; x < 32; ++x) {
        const Bgra p = PixelOf(*image, x, 0);
        // The three channels start equal, so they stay equal only if one noise value is added to
        // all of them.
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_LE(std::abs(p[0] - 100), 219);  // 50 x 3.4641 x 127 / 100
        EXPECT_EQ(p[3], 6);
    }
}

TEST(Noisify, HugeLevelSaturatesTheWholePixel) {
    auto image = RowImage(std::vector<Bgra>(16, Bgra{128, 128, 128, 0}), 32);
    FCPixelNoisify noisify(INT_MAX);
    SinglePixelProcessProc(image.get(), noisify, nullptr);
    for (int x = 0; x < 16; ++x) {
        const Bgra p = PixelOf(*image, x, 0);
        // With one noise value for the whole pixel the channels must reach the same end together,
        // so a mix such as 0, 255, 0 is a failure.
        EXPECT_TRUE((p == Bgra{0, 0, 0, 0}) || (p == Bgra{255, 255, 255, 0}) || (p == Bgra{128, 128, 128, 0}));
    }
}

struct LevelZeroCase {
    const char* name;
    // A factory, not a finished effect: the test has to build the effect after seeding, so that
    // draws made in a constructor would be noticed too. GoogleTest also copies its parameters,
    // which a unique_ptr would not allow.
    std::function<std::unique_ptr<FCSinglePixelProcessBase>()> make;
    int drawsPerPixel;
};

class LevelZero : public ::testing::TestWithParam<LevelZeroCase> {};

TEST_P(LevelZero, ChangesNothingButStillDraws) {
    const auto& c = GetParam();
    // AddNoise uses 2 x 3 = 6 draws and Noisify 2 x 4 = 8, so the entry compared at the end is the
    // seventh or the ninth. A shortcut for level 0 that skipped the draws would shift what the
    // host gets next.
    const auto draws = DrawsAfterSeed(5, 2 * c.drawsPerPixel + 1);
    auto image = RowImage({{10, 20, 30, 40}, {0, 255, 100, 4}}, 32);
    const auto before = PixelBytes(*image);
    std::srand(5);
    auto effect = c.make();
    SinglePixelProcessProc(image.get(), *effect, nullptr);
    EXPECT_EQ(PixelBytes(*image), before);
    EXPECT_EQ(std::rand(), draws.back());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, LevelZero,
    ::testing::Values(LevelZeroCase{"AddNoise", [] { return std::make_unique<FCPixelAddNoise>(0); }, 3},
                      LevelZeroCase{"Noisify", [] { return std::make_unique<FCPixelNoisify>(0); }, 4}),
    [](const auto& info) { return info.param.name; });

}  // namespace
