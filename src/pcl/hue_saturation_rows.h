// The hue and saturation effect over whole rows of 32-bit pixels, in scalar, SSE2 and AVX2
// forms that give identical bytes: each pixel through FCColor::RGBtoHLS, its hue and
// saturation scaled, and back through FCColor::HLStoRGB. The vector forms take the same double
// operations in the same order lane by lane, choosing between branches by masks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle {

// Percentages, 100 leaving the value as it is, never negative.
struct HueSaturationScale {
    int huePercent;
    int satPercent;
};

// Each of the count 4-byte pixels at p; alpha stays.
using HueSaturationRow = void (*)(uint8_t* p, size_t count, const HueSaturationScale& scale);

// The form for the level in force.
HueSaturationRow PickHueSaturationRow();

namespace hue_rows {

inline constexpr int kUnchanged = 100;

// Blue, green and red of one pixel of any size through the effect.
void HueSaturationPixel(uint8_t* pixel, const HueSaturationScale& scale);

void Scalar(uint8_t* p, size_t count, const HueSaturationScale& scale);
void Sse2(uint8_t* p, size_t count, const HueSaturationScale& scale);
void Avx2(uint8_t* p, size_t count, const HueSaturationScale& scale);

// byte / 255.0, as the colour models divide, without a division: byte x 0x01010101 exactly,
// then one rounded product with 2^-32 + 2^-64. The byte repeated across 64 bits, over 2^64,
// is byte / 255 less byte / 255 / 2^64, and no double's rounding boundary lies in between, so
// the product rounds as the quotient does (checked for every byte where it is defined).
inline constexpr double kByteRepeated = 16843009.0;
inline constexpr double kRepeatedToUnit = 0x1.00000001p-32;

// The hue's fold by whole turns where HLStoRGB's own fold does not reach: HLStoRGB folds
// hues only as far as red's channel, at H + 1/3, stays at or below kLastFoldedHue.
inline constexpr double kOneThird = 1.0 / 3.0;
inline constexpr double kTwoThirds = 2.0 / 3.0;
inline constexpr double kLastFoldedHue = 2.0;
// RGBtoHLS gives hues below 1, which a percentage up to this one scales to a hue that HLStoRGB
// folds itself (checked where it is defined).
inline constexpr int kLargestUnfoldedPercent = 166;

// HLStoRGB's tests 6 h < 1, h + h < 1 and 3 h < 2 as comparisons of h itself: a product
// rounds below its bound exactly for the h below these (checked where they are defined).
inline constexpr double kRisingEnd = 1.0 / 6.0;
inline constexpr double kTopEnd = 0.5;
inline constexpr double kFallingEnd = kTwoThirds;

}  // namespace hue_rows

}  // namespace rastrelle
