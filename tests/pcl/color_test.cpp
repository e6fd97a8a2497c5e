/*
 * Checks FCColor's conversions between RGB and CMYK, HSV and HLS, its blend of four pixels, its
 * laying of one colour over another and its two constants. The table-driven tests share one shape:
 * a case struct holds inputs and expected outputs, a fixture carries it, and one body makes the
 * call and compares. Colours are written as Rgb or Quad, packed into the library's byte structs
 * for the call and unpacked for the comparison, so a mismatch prints as numbers. Hue is a fraction
 * of a full turn and saturation, value and lightness run from 0 to 1, while CMYK components run
 * from 0 to 255.
 */
#include <rastrelle/pcl_color.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace {

// Colours as red, green, blue, the order people write them in.
struct Rgb {
    int r, g, b;
    // EXPECT_EQ compares two colours through this operator.
    bool operator==(const Rgb&) const = default;
};

// tagRGBTRIPLE holds blue first, so the channels go in reversed. The casts keep only the low byte,
// so a case has to stay within 0 to 255 to test the colour it spells out.
tagRGBTRIPLE Triple(const Rgb& c) {
    return tagRGBTRIPLE{static_cast<uint8_t>(c.b), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.r)};
}
Rgb FromTriple(const tagRGBTRIPLE& t) { return {t.rgbtRed, t.rgbtGreen, t.rgbtBlue}; }

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of Rgb.
// Without it a failed comparison would show the raw bytes of the struct.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(R" << c.r << " G" << c.g << " B" << c.b << ")"; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CmykCase {
    Rgb rgb;
    int c, m, y, k;
};

class ToCmyk : public ::testing::TestWithParam<CmykCase> {};

TEST_P(ToCmyk, WorkedValues) {
    const auto& p = GetParam();
    // The outputs start at -1, which no case expects, so a component the call fails to write shows
    // up as a mismatch.
    int c = -1, m = -1, y = -1, k = -1;
    FCColor::RGBtoCMYK(Triple(p.rgb), &c, &m, &y, &k);
    // Comparing tuples puts all four components into one failure message.
    EXPECT_EQ(std::make_tuple(c, m, y, k), std::make_tuple(p.c, p.m, p.y, p.k));
}

// Black is pure key, with no ink in the other three. For (100, 100, 200), k = 255 - 200 = 55 and c
// = m = (200 - 100) x 255 / 200 = 127.5, which is cut to 127.
INSTANTIATE_TEST_SUITE_P(Colours, ToCmyk,
                         ::testing::Values(CmykCase{{255, 255, 255}, 0, 0, 0, 0}, CmykCase{{0, 0, 0}, 0, 0, 0, 255},
                                           CmykCase{{255, 0, 0}, 0, 255, 255, 0},
                                           CmykCase{{100, 100, 200}, 127, 127, 0, 55}));

struct FromCmykCase {
    int c, m, y, k;
    Rgb rgb;
};

class FromCmyk : public ::testing::TestWithParam<FromCmykCase> {};

TEST_P(FromCmyk, WorkedValuesAndWraps) {
    const auto& p = GetParam();
    EXPECT_EQ(FromTriple(FCColor::CMYKtoRGB(p.c, p.m, p.y, p.k)), p.rgb);
}

// Return of (127, 127, 0, 55): 200 x 127 / 255 = 99.6 is cut to 99, and 200 - 99 = 101, one step
// above the original 100. With k = 0, a component of 300 gives 255 - 300 = -45, whose low byte is
// 211, and -1 gives 256, whose low byte is 0. With k = -5, a component of 0 gives 260, which is
// stored as 4.
INSTANTIATE_TEST_SUITE_P(
    Components, FromCmyk,
    ::testing::Values(FromCmykCase{0, 0, 0, 255, {0, 0, 0}}, FromCmykCase{0, 255, 255, 0, {255, 0, 0}},
                      // (100, 100, 200) there and back: the division loses a step.
                      FromCmykCase{127, 127, 0, 55, {101, 101, 200}},
                      // Out of range components wrap as 32-bit arithmetic does.
                      FromCmykCase{300, 0, -1, 0, {211, 255, 0}}, FromCmykCase{INT_MAX, 0, 0, -5, {6, 4, 4}}));

struct HsvCase {
    Rgb rgb;
    double h, s, v;
};

class ToHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(ToHsv, WorkedValues) {
    const auto& p = GetParam();
    double h = -1, s = -1, v = -1;
    FCColor::RGBtoHSV(Triple(p.rgb), &h, &s, &v);
    // The expected values are quotients such as 2.0 / 3.0 that have no exact double, so the
    // comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(h, p.h);
    EXPECT_DOUBLE_EQ(s, p.s);
    EXPECT_DOUBLE_EQ(v, p.v);
}

// Greys have neither hue nor saturation and give 0 for both. For (255, 0, 128) the offset from red
// is (0 - 128) / 255 / 6, a negative part of a turn, and adding 1 brings the hue back into range.
INSTANTIATE_TEST_SUITE_P(Colours, ToHsv,
                         ::testing::Values(HsvCase{{128, 128, 128}, 0, 0, 128 / 255.0}, HsvCase{{0, 0, 0}, 0, 0, 0},
                                           HsvCase{{0, 0, 255}, 2.0 / 3.0, 1, 1},
                                           HsvCase{{255, 0, 128}, 1 - 128 / 255.0 / 6, 1, 1},
                                           HsvCase{{255, 255, 0}, 1.0 / 6.0, 1, 1}));

struct FromHsvCase {
    // Becomes the suffix of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    double h, s, v;
    Rgb rgb;
};

class FromHsv : public ::testing::TestWithParam<FromHsvCase> {};

TEST_P(FromHsv, WorkedValues) {
    const auto& p = GetParam();
    EXPECT_EQ(FromTriple(FCColor::HSVtoRGB(p.h, p.s, p.v)), p.rgb);
}

// Whole turns drop out: 1.5 and -2.5 both land on 0.5, which is cyan. Grey at 0.5 is 127.5, cut to
// 127. For -0.1 the position among the six sectors is -0.6, so green is 1 - (1 + 0.6) = -0.6;
// times 255 that is -153, whose low byte is 103.
INSTANTIATE_TEST_SUITE_P(
    Hues, FromHsv,
    ::testing::Values(FromHsvCase{"HueOneIsRed", 1.0, 1.0, 1.0, {255, 0, 0}},
                      FromHsvCase{"GreyTruncates", 0.3, 0, 0.5, {127, 127, 127}},
                      FromHsvCase{"Cyan", 0.5, 1.0, 1.0, {0, 255, 255}},
                      FromHsvCase{"TurnAboveFolds", 1.5, 1.0, 1.0, {0, 255, 255}},
                      FromHsvCase{"TurnsBelowFold", -2.5, 1.0, 1.0, {0, 255, 255}},
                      // Just below 0 stays in red's sector with a negative fraction.
                      FromHsvCase{"JustBelowZeroStaysRed", -0.1, 1.0, 1.0, {255, 103, 0}},
                      FromHsvCase{"NotANumberIsRed", kNaN, 1.0, 1.0, {255, 0, 0}}),
    [](const auto& info) { return info.param.name; });

struct HlsCase {
    Rgb rgb;
    double h, l, s;
};

class ToHls : public ::testing::TestWithParam<HlsCase> {};

TEST_P(ToHls, WorkedValues) {
    const auto& p = GetParam();
    double h = -1, l = -1, s = -1;
    FCColor::RGBtoHLS(Triple(p.rgb), &h, &l, &s);
    EXPECT_DOUBLE_EQ(h, p.h);
    EXPECT_DOUBLE_EQ(l, p.l);
    EXPECT_DOUBLE_EQ(s, p.s);
}

// Lightness is the mean of the largest and smallest channel: (200 + 50) / 510 = 125 / 255 for
// (200, 100, 50). Its saturation is the spread over the sum, 150 / 250 = 0.6, and its hue (100 -
// 50) / 150 / 6 = 1 / 18. Above half lightness the spread is divided by what the sum lacks to 510
// instead: 127 / (510 - 383) = 1 for (255, 128, 255).
INSTANTIATE_TEST_SUITE_P(Colours, ToHls,
                         ::testing::Values(HlsCase{{0, 255, 0}, 1.0 / 3.0, 0.5, 1}, HlsCase{{51, 51, 51}, 0, 0.2, 0},
                                           HlsCase{{200, 100, 50}, 1.0 / 18.0, 125 / 255.0, 0.6},
                                           HlsCase{{255, 128, 255}, 5.0 / 6.0, 383 / 510.0, 1}));

struct FromHlsCase {
    const char* name;
    double h, l, s;
    Rgb rgb;
};

class FromHls : public ::testing::TestWithParam<FromHlsCase> {};

TEST_P(FromHls, WorkedValues) {
    const auto& p = GetParam();
    EXPECT_EQ(FromTriple(FCColor::HLStoRGB(p.h, p.l, p.s)), p.rgb);
}

// Lightness outside 0 to 1 is held at the nearer end, whereas hue folds: 1.25 becomes a quarter
// turn, halfway between yellow and green, where red is 127.5 and is cut to 127.
INSTANTIATE_TEST_SUITE_P(
    Hues, FromHls,
    ::testing::Values(FromHlsCase{"Red", 0, 0.5, 1, {255, 0, 0}}, FromHlsCase{"BlackForAnyHue", 0.7, 0, 0.4, {0, 0, 0}},
                      FromHlsCase{"GreyTruncates", 0.2, 0.5, 0, {127, 127, 127}},
                      // m2 rounds just below 1.
                      FromHlsCase{"LightnessOneLeaves254", 0, 1.0, 0.15, {254, 255, 255}},
                      FromHlsCase{"HueAboveOneFolds", 1.25, 0.5, 1, {127, 255, 0}},
                      FromHlsCase{"ClampedAbove", 0, 2.0, 0, {255, 255, 255}},
                      FromHlsCase{"ClampedBelow", 0, -0.5, 0, {0, 0, 0}},
                      FromHlsCase{"NotANumberIsBlack", 0, kNaN, 0, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

// Gives the worst channel rather than a sum, so a limit of 1 means that no single channel moved by
// more than one step.
int LargestChannelError(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// There and back loses at most the truncation of one step; pure colours come back whole
// through HSV, and through HLS where no channel is interpolated.
TEST(HueModels, RoundTripsKeepColoursWithinOneStep) {
    // 255 is a multiple of 5, so both ends of each channel are visited: 52 values per channel,
    // 140,608 colours in all.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Rgb colour{r, g, b};
                double h, s, v, l;
                FCColor::RGBtoHSV(Triple(colour), &h, &s, &v);
                // ASSERT stops at the first bad colour; EXPECT could report thousands of them.
                ASSERT_LE(LargestChannelError(FromTriple(FCColor::HSVtoRGB(h, s, v)), colour), 1);
                // RGBtoHLS writes lightness before saturation, so the pointers go in as h, l, s
                // although the variables are declared in another order.
                FCColor::RGBtoHLS(Triple(colour), &h, &l, &s);
                ASSERT_LE(LargestChannelError(FromTriple(FCColor::HLStoRGB(h, l, s)), colour), 1);
            }
    const Rgb pure[] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                        {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (const Rgb& colour : pure) {
        double h, s, v;
        FCColor::RGBtoHSV(Triple(colour), &h, &s, &v);
        EXPECT_EQ(FromTriple(FCColor::HSVtoRGB(h, s, v)), colour);
    }
    // Yellow, cyan and magenta are left out because the way back through HLS need not be exact for
    // them, as the yellow below shows.
    for (const Rgb& colour : {pure[0], pure[1], pure[2], pure[3], pure[4]}) {
        double h, l, s;
        FCColor::RGBtoHLS(Triple(colour), &h, &l, &s);
        EXPECT_EQ(FromTriple(FCColor::HLStoRGB(h, l, s)), colour);
    }
    double h, l, s;
    FCColor::RGBtoHLS(Triple({255, 255, 0}), &h, &l, &s);
    // Red sits at the end of an interpolated stretch here; it arrives just under 1 and is cut to
    // 254.
    EXPECT_EQ(FromTriple(FCColor::HLStoRGB(h, l, s)), (Rgb{254, 255, 0}));
}

// Written in the memory order of tagRGBQUAD, blue first, which is the reverse of Rgb. Swapping the
// two notations compiles without complaint and exchanges red and blue.
struct Quad {
    int b, g, r, a;
    bool operator==(const Quad&) const = default;
};

tagRGBQUAD ToQuad(const Quad& q) {
    return tagRGBQUAD{static_cast<uint8_t>(q.b), static_cast<uint8_t>(q.g), static_cast<uint8_t>(q.r),
                      static_cast<uint8_t>(q.a)};
}
// rgbReserved is the byte that carries alpha in these tests.
Quad FromQuad(const tagRGBQUAD& q) { return {q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved}; }

void PrintTo(const Quad& q, std::ostream* os) { *os << "{" << q.b << "," << q.g << "," << q.r << "," << q.a << "}"; }

struct BilinearCase {
    const char* name;
    double fx, fy;
    unsigned hasAlpha;
    Quad pixels[4];
    Quad expected;
};

class Bilinear : public ::testing::TestWithParam<BilinearCase> {};

TEST_P(Bilinear, BlendsFourPixels) {
    const auto& p = GetParam();
    tagRGBQUAD pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = ToQuad(p.pixels[i]);
    // Get_Bilinear_Pixel writes to its position arguments, so it gets local copies instead of the
    // constant test parameter.
    double fx = p.fx, fy = p.fy;
    EXPECT_EQ(FromQuad(FCColor::Get_Bilinear_Pixel(fx, fy, p.hasAlpha, pixels)), p.expected);
}

// The plain blend at the centre is the mean: blue (0 + 100 + 200 + 40) / 4 = 85, and the result is
// marked opaque. In ChannelsSaturate the blended alpha 100.5 is cut to 100; a colour sum of 255 x
// 100.5 divided by that 100 would be 256.3, beyond a byte. In WeightsFollowAlpha a transparent
// neighbour adds none of its colour, and alpha 255 x 0.5 = 127.5 is cut to 127.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bilinear,
    ::testing::Values(
        BilinearCase{"TransparentGivesWhite", 0.3, 0.6, 1, {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {0, 0, 0, 0}},
                     {255, 255, 255, 0}},
        BilinearCase{"ChannelsSaturate", 0.5, 0, 1,
                     {{255, 255, 255, 100}, {255, 255, 255, 101}, {255, 255, 255, 100}, {255, 255, 255, 101}},
                     {255, 255, 255, 100}},
        BilinearCase{"WithoutAlphaIsThePlainBlend", 0.5, 0.5, 0,
                     {{0, 10, 20, 0}, {100, 10, 40, 0}, {200, 10, 60, 0}, {40, 10, 80, 0}}, {85, 10, 50, 255}},
        BilinearCase{"WeightsFollowAlpha", 0.5, 0, 1, {{0, 0, 0, 255}, {200, 100, 50, 0}, {}, {}}, {0, 0, 0, 127}},
        // The blended alpha of four opaque pixels rounds just below 255 here, and is kept.
        BilinearCase{"OpaqueCanGive254", 3.0 / 7.0, 0, 1,
                     {{200, 200, 200, 255}, {200, 200, 200, 255}, {200, 200, 200, 255}, {200, 200, 200, 255}},
                     {200, 200, 200, 254}}),
    [](const auto& info) { return info.param.name; });

// The fraction is taken from the floor, not by dropping the whole part: -0.25 - (-1) = 0.75. A
// caller that needs the original position afterwards has to keep its own copy.
TEST(Bilinear, PositionsAreRewrittenToTheirFractions) {
    tagRGBQUAD pixels[4] = {};
    double fx = 2.25, fy = -0.25;
    FCColor::Get_Bilinear_Pixel(fx, fy, 0, pixels);
    EXPECT_DOUBLE_EQ(fx, 0.25);
    EXPECT_DOUBLE_EQ(fy, 0.75);
}

struct CombineCase {
    const char* name;
    Quad c1;
    // Alpha is passed beside the colour. The cases put 9 into the colour's own alpha byte so that
    // using that byte by mistake would show in the result.
    int a1;
    Quad c2;
    int a2;
    Quad expected;
};

class Combine : public ::testing::TestWithParam<CombineCase> {};

TEST_P(Combine, LaysTheSecondColourOverTheFirst) {
    const auto& p = GetParam();
    tagRGBQUAD out{};
    FCColor::CombineAlphaPixel(&out, ToQuad(p.c1), p.a1, ToQuad(p.c2), p.a2);
    EXPECT_EQ(FromQuad(out), p.expected);
}

// When either side is transparent the other passes through with its own alpha, and two transparent
// colours give transparent white. For white at 128 over opaque black, D = 383 x 255 - 255 x 128 =
// 65025, so each channel is 255 x 128 x 255 / D = 128 and alpha is D / 255 = 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, Combine,
    ::testing::Values(CombineCase{"BothTransparent", {0, 0, 0, 9}, 0, {0, 0, 0, 9}, 0, {255, 255, 255, 0}},
                      CombineCase{"SecondTransparent", {1, 2, 3, 9}, 70, {4, 5, 6, 9}, 0, {1, 2, 3, 70}},
                      CombineCase{"FirstTransparent", {1, 2, 3, 9}, 0, {4, 5, 6, 9}, 30, {4, 5, 6, 30}},
                      CombineCase{"SecondOpaque", {1, 2, 3, 9}, 80, {4, 5, 6, 9}, 255, {4, 5, 6, 255}},
                      CombineCase{"WhiteHalfOverBlack", {0, 0, 0, 0}, 255, {255, 255, 255, 0}, 128,
                                  {128, 128, 128, 255}},
                      // D = 150 x 255 - 5000 = 33250: blue 200 x 20500 / D = 123, red 255 x 12750 / D = 97,
                      // alpha D / 255 = 130.
                      CombineCase{"BothPartial", {200, 100, 0, 0}, 100, {0, 100, 255, 0}, 50, {123, 100, 97, 130}}),
    [](const auto& info) { return info.param.name; });

// Runs the numbers of BothPartial with the output placed over the first colour. The result has to
// be the same, so writing one channel must not disturb the inputs of the next.
TEST(Combine, OutMayBeTheFirstColour) {
    tagRGBQUAD pixel = ToQuad({200, 100, 0, 100});
    FCColor::CombineAlphaPixel(&pixel, pixel, pixel.rgbReserved, ToQuad({0, 100, 255, 0}), 50);
    EXPECT_EQ(FromQuad(pixel), (Quad{123, 100, 97, 130}));
}

TEST(ColourConstants, BlackAndWhiteAreOpaque) {
    EXPECT_EQ(FromQuad(FCColor::crBlack), (Quad{0, 0, 0, 255}));
    EXPECT_EQ(FromQuad(FCColor::crWhite), (Quad{255, 255, 255, 255}));
}

}  // namespace
