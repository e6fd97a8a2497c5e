// The bytes of a pixel as the point effects see them: blue, green, red, then alpha (32-bit
// images only), and the grey level of a pixel.
#pragma once

#include "core/bgra_layout.h"

#include <cstdint>

namespace rastrelle {

inline constexpr int kBlue = 0;
inline constexpr int kGreen = 1;
inline constexpr int kRed = 2;
inline constexpr int kAlpha = kAlphaByte;
inline constexpr int kChannelsOfColour = kColourBytes;
// The bit count of the images whose pixels carry alpha.
inline constexpr int kAlphaBitCount = 32;
inline constexpr int kMidGrey = 128;
inline constexpr uint8_t kWhite = 255;
inline constexpr uint8_t kBlack = 0;

// The weights of the grey level, in hundredths.
inline constexpr uint32_t kRedGreyWeight = 30;
inline constexpr uint32_t kGreenGreyWeight = 59;
inline constexpr uint32_t kBlueGreyWeight = 11;

// (30 R + 59 G + 11 B) / 100, in 0..255.
inline uint32_t GrayLevel(const uint8_t* pixel) {
    return (kRedGreyWeight * pixel[kRed] + kGreenGreyWeight * pixel[kGreen] + kBlueGreyWeight * pixel[kBlue]) / 100u;
}

inline void SetColourChannels(uint8_t* pixel, uint8_t value) {
    pixel[kBlue] = pixel[kGreen] = pixel[kRed] = value;
}

// Applies map to blue, green and red, in that order.
template <typename Map>
inline void MapColourChannels(uint8_t* pixel, Map map) {
    for (int c = 0; c < kChannelsOfColour; ++c) pixel[c] = map(pixel[c]);
}

}  // namespace rastrelle
