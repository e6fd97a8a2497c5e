// The fixed-point weights of the grey and YCbCr 4:2:0 conversions, for their scalar and vector
// forms alike (the readings behind them are in ipp_gray.h and ipp_ycbcr420.h).
#pragma once

#include "ipp_types.h"

#include <cstdint>

namespace kxipp {

// Grey: (R, G, B) weights summing to 1 << kGreyBits, truncated.
inline constexpr uint32_t kGreyRed = 19595, kGreyGreen = 38470, kGreyBlue = 7471;
inline constexpr int kGreyBits = 16;

// YCbCr: 16-bit fixed point, rounded to nearest.
inline constexpr int kYCbCrBits = 16;
inline constexpr int32_t kYCbCrHalf = 1 << (kYCbCrBits - 1);
inline constexpr int32_t kLumaOffset = 16;
inline constexpr int32_t kChromaOffset = 128;
inline constexpr int kBlockPixelsBits = 2;  // four pixels a chroma sample

// Weights of blue, green and red (bytes 0, 1, 2).
struct YCbCrWeights {
    int32_t b, g, r;
    int32_t Of(const Ipp8u* p) const { return b * p[0] + g * p[1] + r * p[2]; }
};
inline constexpr YCbCrWeights kYWeights = {6423, 33030, 16843};
inline constexpr YCbCrWeights kCbWeights = {28770, -19071, -9699};
inline constexpr YCbCrWeights kCrWeights = {-4653, -24117, 28770};

inline constexpr int32_t kLumaScale = 76284;
inline constexpr int32_t kRedFromCr = 104595;
inline constexpr int32_t kGreenFromCr = -53281;
inline constexpr int32_t kGreenFromCb = -25690;
inline constexpr int32_t kBlueFromCb = 132186;

}  // namespace kxipp
