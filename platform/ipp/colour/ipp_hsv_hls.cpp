// HSV and HLS conversions of 4-channel pixels: the scalar pixel conversions and the primitives.
#include "ipp_hsv_hls.h"

#include "colour/colour_pixels.h"
#include "colour/colour_rows.h"
#include "core/roi.h"

#include <algorithm>
#include <cstdint>

using kxipp::RowAt;

namespace {

// Converts single pixels between RGB and HSV or HLS in integers, with hue, saturation, value and
// lightness each held in one byte. The pixel functions share one rounding division and, towards
// HSV and HLS, one hue formula. The primitives reach a conversion through ConvertColours, which
// picks a row function; the lane rows use these pixel functions for the pixels left at the end of
// a row, so both must give equal bytes.
constexpr int64_t kFull = 255;
constexpr int64_t kFull2 = kFull * kFull;
constexpr int kThirdTurn = 85;  // 120 degrees in hue bytes

// numerator / denominator (both positive) rounded to nearest, halves up.
inline Ipp8u RoundedRatio(int64_t numerator, int64_t denominator) {
    // Doubling both sides keeps the half exact: 255 / 2 becomes (510 + 2) / 4 = 128.
    return static_cast<Ipp8u>(std::min<int64_t>(kFull, (2 * numerator + denominator) / (2 * denominator)));
}

// The hue byte of a colour whose largest component is top and smallest top - delta (delta > 0).
Ipp8u Hue(int r, int g, int b, int top, int delta) {
    int64_t sixths;  // the hue in sixths of a turn, times delta
    // When two components tie for the largest, either branch gives the same hue: with r == g both
    // yield delta, one sixth of a turn.
    if (r == top) {
        sixths = g - b;
    } else if (g == top) {
        sixths = 2 * delta + b - r;
    } else {
        sixths = 4 * delta + r - g;
    }
    // Only the red branch can go negative, when b > g. (255, 0, 1) gives -1 + 1530 = 1529, which
    // rounds to hue 255, the same place on the circle as 0.
    if (sixths < 0) sixths += 6 * delta;
    return RoundedRatio(sixths * kFull, 6 * int64_t{delta});
}

// One channel of HLS to RGB: the level at hue byte h between m1 and m2 (units of 1 / 255^2 of the
// full level), as a byte.
Ipp8u HlsChannel(int64_t m1, int64_t m2, int h) {
    int64_t level;  // units of 1 / 255^3
    // The bounds are multiplied out because a sixth of 255 is 42.5: hues 0..42 rise, 43..127 stay
    // at m2, 128..169 fall and 170 on stay at m1.
    if (6 * h < kFull) {
        level = m1 * kFull + (m2 - m1) * 6 * h;
    } else if (2 * h < kFull) {
        level = m2 * kFull;
    } else if (h < 2 * kThirdTurn) {
        level = m1 * kFull + (m2 - m1) * 6 * (2 * kThirdTurn - h);
    } else {
        level = m1 * kFull;
    }
    return RoundedRatio(level, kFull2);
}

}  // namespace

namespace kxipp {

// For example (200, 100, 50) has delta 150 and hue sixths 50, and becomes (14, 191, 200).
void RgbToHsvPixel(const Ipp8u* in, Ipp8u* out) {
    const int top = std::max({in[0], in[1], in[2]});
    const int delta = top - std::min({in[0], in[1], in[2]});
    // A grey has no hue, and delta is a divisor in Hue, so 0 is stored without the call; black
    // likewise skips the division by top below.
    out[0] = delta == 0 ? 0 : Hue(in[0], in[1], in[2], top, delta);
    out[1] = top == 0 ? 0 : RoundedRatio(kFull * delta, top);
    out[2] = static_cast<Ipp8u>(top);
}

void HsvToRgbPixel(const Ipp8u* in, Ipp8u* out) {
    const int64_t h = in[0], s = in[1], v = in[2];
    if (s == 0) {
        out[0] = out[1] = out[2] = static_cast<Ipp8u>(v);
        return;
    }
    // Hue 255 gives 6 * 255 / 255 = 6, which the remainder brings back to sector 0 with fraction
    // 0, so it equals hue 0 and stays inside the table.
    const int sector = static_cast<int>(6 * h / kFull) % 6;
    const int64_t fraction = 6 * h % kFull;
    // The levels V, M, N, K of the sector formula, in units of 1 / 255^2 of V.
    const int64_t top = kFull2, low = kFull * (kFull - s), falling = kFull2 - s * fraction,
                  rising = kFull2 - s * (kFull - fraction);
    // One row per sector, its columns red, green and blue. (14, 191, 200) falls in sector 0 with
    // fraction 84, so rising is 65025 - 191 * 171 = 32364, and the result is (200, 100, 50).
    const int64_t levels[6][3] = {{top, rising, low},  {falling, top, low}, {low, top, rising},
                                  {low, falling, top}, {rising, low, top},  {top, low, falling}};
    for (int c = 0; c < 3; ++c) out[c] = RoundedRatio(v * levels[sector][c], kFull2);
}

void RgbToHlsPixel(const Ipp8u* in, Ipp8u* out) {
    const int top = std::max({in[0], in[1], in[2]});
    const int bottom = std::min({in[0], in[1], in[2]});
    const int delta = top - bottom, sum = top + bottom;
    out[1] = static_cast<Ipp8u>((sum + 1) / 2);
    // Returning here for greys also keeps the divisor of the saturation above zero: sum is 0 for
    // black, and 2 * kFull - sum is 0 for white.
    if (delta == 0) {
        out[0] = out[2] = 0;
        return;
    }
    out[0] = Hue(in[0], in[1], in[2], top, delta);
    // (200, 100, 50) has sum 250, so its saturation is 255 * 150 / 250 = 153.
    out[2] = RoundedRatio(kFull * delta, sum <= kFull ? sum : 2 * kFull - sum);
}

void HlsToRgbPixel(const Ipp8u* in, Ipp8u* out) {
    const int h = in[0];
    const int64_t l = in[1], s = in[2];
    if (s == 0) {
        out[0] = out[1] = out[2] = static_cast<Ipp8u>(l);
        return;
    }
    // m2 is the level of the largest channel and m1 of the smallest, placed evenly about the
    // lightness, so that m1 + m2 = 2 * l * kFull. For (14, 125, 153), m2 = 51000 and m1 = 12750,
    // levels 200 and 50; green comes out as 99, since the hue was rounded.
    const int64_t m2 = 2 * l <= kFull ? l * (kFull + s) : kFull * (l + s) - l * s;
    const int64_t m1 = 2 * l * kFull - m2;
    // Red reads the hue a third of a turn on and blue a third back, wrapped by 255. A sum of
    // exactly 255 stays as it is, which is harmless because HlsChannel returns m1 at both 0 and
    // 255.
    const int red = h + kThirdTurn > kFull ? h + kThirdTurn - static_cast<int>(kFull) : h + kThirdTurn;
    const int blue = h - kThirdTurn < 0 ? h - kThirdTurn + static_cast<int>(kFull) : h - kThirdTurn;
    out[0] = HlsChannel(m1, m2, red);
    out[1] = HlsChannel(m1, m2, h);
    out[2] = HlsChannel(m1, m2, blue);
}

}  // namespace kxipp

namespace {

using kxipp::Alpha;
using kxipp::HsvHls;

// Shared body of the eight primitives below. Steps must be positive, so rows cannot be walked
// bottom-up.
IppStatus ConvertColours(HsvHls conversion, Alpha alpha, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                         IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    const auto convertRow = kxipp::PickColourRows().HsvHlsRow(conversion, alpha);
    for (int y = 0; y < roiSize.height; ++y) {
        // The alpha argument matters only for rows picked with Alpha::kSet; the kept rows ignore
        // it.
        convertRow(RowAt(pSrc, srcStep, y), RowAt(pDst, dstStep, y), roiSize.width, kxipp::kOpaqueAlpha);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiRGBToHSV_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kRgbToHsv, Alpha::kKept, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus ippiHSVToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kHsvToRgb, Alpha::kKept, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus ippiRGBToHLS_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kRgbToHls, Alpha::kKept, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus ippiHLSToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kHlsToRgb, Alpha::kKept, pSrc, srcStep, pDst, dstStep, roiSize);
}

namespace kxipp {

// The Opaque forms differ from the ippi ones only in Alpha::kSet, which overwrites byte 3 of each
// destination pixel with kOpaqueAlpha.
IppStatus RGBToHSVOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kRgbToHsv, Alpha::kSet, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus HSVToRGBOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kHsvToRgb, Alpha::kSet, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus RGBToHLSOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kRgbToHls, Alpha::kSet, pSrc, srcStep, pDst, dstStep, roiSize);
}

IppStatus HLSToRGBOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return ConvertColours(HsvHls::kHlsToRgb, Alpha::kSet, pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace kxipp
