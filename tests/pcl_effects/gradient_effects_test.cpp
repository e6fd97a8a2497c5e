/*
 * Checks the gradient effects, which give each pixel a factor from its place along a line, in a
 * box or around a cone, fold that factor by the repeat mode and mix the start and end colours with
 * it. Each table case builds a gradient, paints it over a plain square image and probes a few
 * pixels whose factor is easy to work out. Single tests cover factors left unfolded, 24-bit
 * images, the process rectangle, refused depths and shapes of no size.
 */
#include <rastrelle/pcl_gradient_effects.h>

#include "effect_images.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

// Larger than most of the shapes, so that probes can lie beyond their ends, where the repeat modes
// differ.
inline constexpr int kSide = 24;
// Differs from the 9 in both gradient colours, so the probes tell the image's own alpha from
// theirs.
inline constexpr uint8_t kAlpha = 77;
inline constexpr tagRGBQUAD kStart{0, 0, 0, 9};
// Channel steps of 201, 101 and 41 keep products with quarters away from whole numbers.
inline constexpr tagRGBQUAD kEnd{201, 101, 41, 9};
// The expected colours drop the fraction: a half of 201, 101 and 41 is 100.5, 50.5 and 20.5,
// stored as 100, 50 and 20.
const Bgra kAtStart{0, 0, 0, kAlpha};
const Bgra kAtQuarter{50, 25, 10, kAlpha};
const Bgra kAtHalf{100, 50, 20, kAlpha};
// The products are 150.75, 75.75 and 30.75; rounding to nearest would give 151, 76 and 31 and
// fail.
const Bgra kAtThreeQuarters{150, 75, 30, kAlpha};
const Bgra kAtEnd{201, 101, 41, kAlpha};

using Maker = std::function<std::unique_ptr<FCPixelGradientBase>()>;

struct Probe {
    int x, y;
    Bgra expected;
};

struct GradientCase {
    const char* name;
    Maker make;
    std::vector<Probe> probes;
};

// The points and mode are captured by value, so the maker can outlive this call and build its
// gradient when the test runs.
Maker Line(tagPOINT from, tagPOINT to, REPEAT_MODE mode) {
    return [=] { return std::make_unique<FCPixelGradientLine>(from, to, kStart, kEnd, mode); };
}

template <typename Gradient>
Maker Shape(tagRECT rect, REPEAT_MODE mode) {
    return [=] { return std::make_unique<Gradient>(rect, kStart, kEnd, mode); };
}

// For gradients set by two points; these cases use clamping only.
template <typename Gradient>
Maker Between(tagPOINT from, tagPOINT to) {
    return [=] { return std::make_unique<Gradient>(from, to, kStart, kEnd, REPEAT_CLAMP); };
}

class Gradient : public ::testing::TestWithParam<GradientCase> {};

TEST_P(Gradient, PaintsTheColourOfTheFoldedFactorAndKeepsAlpha) {
    // The fill colour 7, 7, 7 is none of the expected colours, so a pixel left unpainted fails its
    // probe.
    auto image = FilledImage(kSide, kSide, 32, {7, 7, 7, kAlpha});
    auto gradient = GetParam().make();
    SinglePixelProcessProc(image.get(), *gradient, nullptr);
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(PixelOf(*image, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

// The line is 10 long, so column 15 has factor 1.5: wrap and mirror both make it 0.5. Column 10
// has factor 1, which wraps to the start but mirrors to the end. Behind the start the one-sided
// line gives 0 before folding, whereas the two-sided one uses the distance. On the diagonal, (8,
// 0) projects to the midpoint: 64 / 128 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Lines, Gradient,
    ::testing::Values(
        GradientCase{"Clamp",
                     Line({0, 0}, {10, 0}, REPEAT_CLAMP),
                     {{0, 3, kAtStart}, {5, 0, kAtHalf}, {5, 9, kAtHalf}, {10, 2, kAtEnd}, {20, 5, kAtEnd}}},
        GradientCase{"Wrap",
                     Line({0, 0}, {10, 0}, REPEAT_WRAP),
                     {{10, 1, kAtStart}, {15, 1, kAtHalf}, {20, 1, kAtStart}}},
        GradientCase{"Mirror",
                     Line({0, 0}, {10, 0}, REPEAT_MIRROR),
                     {{10, 1, kAtEnd}, {15, 1, kAtHalf}, {20, 1, kAtStart}}},
        GradientCase{"BehindTheStartIsZeroInEveryMode",
                     Line({10, 0}, {20, 0}, REPEAT_MIRROR),
                     {{0, 0, kAtStart}, {5, 4, kAtStart}}},
        GradientCase{"TwoSidedMirrorsBehindTheStart",
                     Between<FCPixelGradientBiLine>({10, 0}, {20, 0}),
                     {{5, 4, kAtHalf}, {0, 0, kAtEnd}, {15, 7, kAtHalf}}},
        GradientCase{"DiagonalDirection",
                     Line({0, 0}, {8, 8}, REPEAT_CLAMP),
                     {{4, 4, kAtHalf}, {8, 0, kAtHalf}, {0, 8, kAtHalf}}}),
    [](const auto& info) { return info.param.name; });

// Distances are divided by half the box's width and height, so in the 16 x 8 ellipse 4 columns or
// 2 rows both give 0.5. The rectangle takes the larger of its two ratios: (3, 1) has 0.25 and
// 0.75, so 0.75. Outside it, (4, 10) has 6 / 4 = 1.5, which wraps to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Gradient,
    ::testing::Values(
        GradientCase{"RadialClampCornersAndCentre",
                     Shape<FCPixelGradientRadial>({0, 0, kSide, kSide}, REPEAT_CLAMP),
                     {{12, 12, kAtStart}, {18, 12, kAtHalf}, {12, 0, kAtEnd}, {0, 0, kAtEnd}, {23, 23, kAtEnd}}},
        GradientCase{"RadialOfAnEllipse",
                     Shape<FCPixelGradientRadial>({0, 0, 16, 8}, REPEAT_CLAMP),
                     {{8, 4, kAtStart}, {12, 4, kAtHalf}, {8, 2, kAtHalf}, {8, 0, kAtEnd}}},
        GradientCase{"RectangleCentreAndBorder",
                     Shape<FCPixelGradientRect>({0, 0, 8, 8}, REPEAT_CLAMP),
                     {{4, 4, kAtStart}, {0, 4, kAtEnd}, {4, 2, kAtHalf}, {4, 1, kAtThreeQuarters},
                      {3, 1, kAtThreeQuarters}, {6, 5, kAtHalf}}},
        GradientCase{"RectangleWrapsOutside",
                     Shape<FCPixelGradientRect>({0, 0, 8, 8}, REPEAT_WRAP),
                     {{4, 10, kAtHalf}, {12, 4, kAtStart}}}),
    [](const auto& info) { return info.param.name; });

// The symmetric cone goes from start to end over half a turn on either side of its direction. The
// asymmetric one uses the full turn: from pointing down through right, up and left it gives 0,
// 0.25, 0.5 and 0.75. The centre has no direction and is expected at one half in both.
INSTANTIATE_TEST_SUITE_P(
    Cones, Gradient,
    ::testing::Values(
        GradientCase{"Symmetric",
                     Between<FCPixelGradientConicalSym>({10, 10}, {20, 10}),
                     {{15, 10, kAtStart}, {5, 10, kAtEnd}, {10, 15, kAtHalf}, {10, 5, kAtHalf}, {10, 10, kAtHalf}}},
        GradientCase{"Asymmetric",
                     Between<FCPixelGradientConicalASym>({10, 10}, {10, 20}),
                     {{10, 15, kAtStart},
                      {15, 10, kAtQuarter},
                      {10, 5, kAtHalf},
                      {5, 10, kAtThreeQuarters},
                      {10, 10, kAtHalf}}}),
    [](const auto& info) { return info.param.name; });

TEST(GradientEffect, UnfoldedFactorsWriteTheLowByte) {
    // White to black; the corner's factor is sqrt(2): 255 - 255 sqrt(2) = -105.6, low byte 151.
    FCPixelGradientRadial gradient({0, 0, 8, 8}, {255, 255, 255, 0}, {0, 0, 0, 0}, static_cast<REPEAT_MODE>(3));
    auto image = FilledImage(kSide, kSide, 24, {7, 7, 7, 0});
    SinglePixelProcessProc(image.get(), gradient, nullptr);
    // -105.6 is cut to -105, and 256 - 105 = 151; rounding to -106 would give 150.
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{151, 151, 151, 0}));
    EXPECT_EQ(PixelOf(*image, 4, 4), (Bgra{255, 255, 255, 0}));
}

TEST(GradientEffect, PaintsTwentyFourBitImagesAlike) {
    FCPixelGradientLine gradient({0, 0}, {10, 0}, kStart, kEnd, REPEAT_CLAMP);
    auto image = FilledImage(kSide, kSide, 24, {7, 7, 7, 0});
    SinglePixelProcessProc(image.get(), gradient, nullptr);
    EXPECT_EQ(PixelOf(*image, 5, 3), (Bgra{100, 50, 20, 0}));
    EXPECT_EQ(PixelOf(*image, 23, 23), (Bgra{201, 101, 41, 0}));
}

TEST(GradientEffect, PaintsOnlyTheProcessRectangle) {
    FCPixelGradientLine gradient({0, 0}, {10, 0}, kStart, kEnd, REPEAT_CLAMP);
    // Right and bottom are exclusive: columns 4 and 5 of row 4. The factor still comes from the
    // line's own points, so (5, 4) stays at one half.
    const tagRECT rect{4, 4, 6, 5};
    gradient.SetProcessRect(&rect);
    const Bgra untouched{7, 7, 7, kAlpha};
    auto image = FilledImage(kSide, kSide, 32, untouched);
    SinglePixelProcessProc(image.get(), gradient, nullptr);
    EXPECT_EQ(PixelOf(*image, 5, 4), kAtHalf);
    EXPECT_EQ(PixelOf(*image, 5, 3), untouched);
    EXPECT_EQ(PixelOf(*image, 6, 4), untouched);
    EXPECT_EQ(PixelOf(*image, 5, 5), untouched);
}

TEST(GradientEffect, RefusesImagesUnderTwentyFourBits) {
    FCPixelGradientRadial gradient({0, 0, 8, 8}, kStart, kEnd, REPEAT_CLAMP);
    for (int bitCount : {8, 16}) {
        auto image = PatternImage(8, 8, bitCount);
        const auto before = PixelBytes(*image);
        SinglePixelProcessProc(image.get(), gradient, nullptr);
        EXPECT_EQ(PixelBytes(*image), before) << bitCount;
    }
}

// Zero-sized shapes divide by zero: every factor is infinite or not a number.
TEST(GradientEffect, DegenerateShapesStayInsideTheirPixels) {
    FCPixelGradientRadial empty({3, 3, 3, 3}, kStart, kEnd, REPEAT_CLAMP);
    auto image = FilledImage(kSide, kSide, 32, {7, 7, 7, kAlpha});
    SinglePixelProcessProc(image.get(), empty, nullptr);
    // At the centre the distance is 0 over 0, elsewhere it is a positive number over 0; with
    // clamping both are expected to end at the end colour.
    EXPECT_EQ(PixelOf(*image, 3, 3), kAtEnd);
    EXPECT_EQ(PixelOf(*image, 0, 9), kAtEnd);

    FCPixelGradientLine point({2, 2}, {2, 2}, kStart, kEnd, REPEAT_WRAP);
    // Painted over the previous result, so the start colour at (5, 5) can only come from this run.
    SinglePixelProcessProc(image.get(), point, nullptr);
    EXPECT_EQ(PixelOf(*image, 5, 5), kAtStart);
}

}  // namespace
