/*
 * Checks the conversions from RGB to grey and between RGB and HSV or HLS, with byte 0 as red. Hue,
 * saturation, lightness and value are all scaled to 0..255, so a full turn of hue is 255 and a
 * third of it 85. ConvertOne runs one pixel through any of the four colour model functions, which
 * share a signature. The results are exact bytes, so a change in rounding shows.
 */
#include "c4_buffer.h"

#include <ipp_gray.h>
#include <ipp_hsv_hls.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Conversion = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

// Converts one pixel; the destination's alpha starts at 77 and must stay.
Pixel ConvertOne(Conversion convert, Pixel in) {
    C4Buffer src(1, 1, in), dst(1, 1, Grey(77));
    EXPECT_EQ(convert(src.Data(), src.step, dst.Data(), dst.step, src.Size()), ippStsNoErr);
    return dst.At(0, 0);
}

// Source alphas in the tables are 1, so a 77 in the result can only be the destination's own.
struct ModelCase {
    Pixel rgb;
    Pixel model;  // alpha 77 from the destination
};

}  // namespace

TEST(IppGray, WeightsTruncateWithByteZeroAsRed) {
    C4Buffer src(5, 1);
    // The weights add up to 65536, so white stays exactly 255; its alpha of 0 shows that alpha has
    // no influence. Pure green is 38470 * 255 / 65536 = 149.7, cut to 149.
    const Pixel pixels[] = {{255, 0, 0, 9}, {0, 255, 0, 9}, {0, 0, 255, 9}, {255, 255, 255, 0}, {10, 20, 30, 255}};
    for (int x = 0; x < 5; ++x) src.Set(x, 0, pixels[x]);
    std::vector<Ipp8u> grey(5, 1);
    ASSERT_EQ(ippiRGBToGray_8u_AC4C1R(src.Data(), src.step, grey.data(), 5, src.Size()), ippStsNoErr);
    // (19595 * 10 + 38470 * 20 + 7471 * 30) >> 16 = 18
    EXPECT_EQ(grey, (std::vector<Ipp8u>{76, 149, 29, 255, 18}));
    EXPECT_EQ(ippiRGBToGray_8u_AC4C1R(nullptr, src.step, grey.data(), 5, src.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiRGBToGray_8u_AC4C1R(src.Data(), src.step, nullptr, 5, src.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiRGBToGray_8u_AC4C1R(src.Data(), src.step, grey.data(), 5, {0, 1}), ippStsSizeErr);
}

TEST(IppHsv, BothWays) {
    // For (200, 100, 50), saturation is 150 / 200 * 255 = 191. Hue is a third of the first of six
    // sectors, 255 / 18 = 14.
    const ModelCase cases[] = {
        {{255, 0, 0, 1}, {0, 255, 255, 77}},    {{0, 255, 0, 1}, {85, 255, 255, 77}},
        {{0, 0, 255, 1}, {170, 255, 255, 77}},  {{100, 100, 100, 1}, {0, 0, 100, 77}},
        {{0, 0, 0, 1}, {0, 0, 0, 77}},          {{200, 100, 50, 1}, {14, 191, 200, 77}},
        {{255, 0, 128, 1}, {234, 255, 255, 77}},
    };
    for (const ModelCase& c : cases) EXPECT_EQ(ConvertOne(ippiRGBToHSV_8u_AC4R, c.rgb), c.model);
    // Back: the primaries and greys exactly; hue 21 of full saturation gives the sector's rising level.
    for (int i = 0; i < 5; ++i) {
        Pixel rgb = cases[i].rgb;
        // The table's alpha of 1 belonged to the input; the way back keeps the destination's 77.
        rgb[3] = 77;
        EXPECT_EQ(ConvertOne(ippiHSVToRGB_8u_AC4R, cases[i].model), rgb);
    }
    // 21 * 6 = 126 is how far green has risen within the first sector.
    EXPECT_EQ(ConvertOne(ippiHSVToRGB_8u_AC4R, {21, 255, 255, 0}), (Pixel{255, 126, 0, 77}));
    // Hue 255 is a full turn and gives red again, like hue 0.
    EXPECT_EQ(ConvertOne(ippiHSVToRGB_8u_AC4R, {255, 255, 255, 0}), (Pixel{255, 0, 0, 77}));
}

TEST(IppHls, BothWays) {
    // The model bytes are hue, lightness, saturation. For (200, 100, 50), lightness is (200 + 50)
    // / 2 = 125 and saturation 150 / 250 * 255 = 153. Pure red has lightness 127.5, rounded to
    // 128.
    const ModelCase cases[] = {
        {{255, 0, 0, 1}, {0, 128, 255, 77}},   {{0, 255, 0, 1}, {85, 128, 255, 77}},
        {{0, 0, 255, 1}, {170, 128, 255, 77}}, {{100, 100, 100, 1}, {0, 100, 0, 77}},
        {{255, 255, 255, 1}, {0, 255, 0, 77}}, {{200, 100, 50, 1}, {14, 125, 153, 77}},
        {{255, 255, 0, 1}, {43, 128, 255, 77}},
    };
    for (const ModelCase& c : cases) EXPECT_EQ(ConvertOne(ippiRGBToHLS_8u_AC4R, c.rgb), c.model);
    // Back: lightness 128 is a little above half, so the primaries keep a trace of the others.
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {0, 128, 255, 0}), (Pixel{255, 1, 1, 77}));
    // At full saturation the lowest channel is 2 * 128 - 255 = 1.
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {85, 128, 255, 0}), (Pixel{1, 255, 1, 77}));
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {170, 128, 255, 0}), (Pixel{1, 1, 255, 77}));
    // Without saturation each colour channel equals the lightness.
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {0, 100, 0, 0}), (Pixel{100, 100, 100, 77}));
    // Light and dark halves of the lightness: L 64, S 255 is pure at half level; L 191 is a tint.
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {0, 64, 255, 0}), (Pixel{128, 0, 0, 77}));
    // In the light half the lowest channel is 2 * 191 - 255 = 127; in the dark half above, the
    // highest is 2 * 64 = 128 and the lowest 0.
    EXPECT_EQ(ConvertOne(ippiHLSToRGB_8u_AC4R, {0, 191, 255, 0}), (Pixel{255, 127, 127, 77}));
}

TEST(IppHsvHls, Statuses) {
    C4Buffer b(2, 2);
    // One buffer serves as both source and destination, since only the status is looked at.
    for (Conversion convert : {ippiRGBToHSV_8u_AC4R, ippiHSVToRGB_8u_AC4R, ippiRGBToHLS_8u_AC4R, ippiHLSToRGB_8u_AC4R}) {
        EXPECT_EQ(convert(nullptr, b.step, b.Data(), b.step, b.Size()), ippStsNullPtrErr);
        EXPECT_EQ(convert(b.Data(), b.step, nullptr, b.step, b.Size()), ippStsNullPtrErr);
        EXPECT_EQ(convert(b.Data(), b.step, b.Data(), b.step, {2, 0}), ippStsSizeErr);
        EXPECT_EQ(convert(b.Data(), 0, b.Data(), b.step, b.Size()), ippStsStepErr);
        EXPECT_EQ(convert(b.Data(), b.step, b.Data(), -1, b.Size()), ippStsStepErr);
    }
}
