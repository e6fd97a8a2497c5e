// The grey level of 32-bit pixels over whole rows, in scalar, SSE2 and AVX2 forms that give
// identical bytes: the grey effect and the threshold. Alpha always stays.
#pragma once

#include "pcl/pixel_channels.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle {

struct GreyRowKernels {
    // Blue, green and red of each of the count pixels at p become its grey level.
    void (*grey)(uint8_t* p, size_t count);
    // Blue, green and red of each pixel become 255 where its grey level is above level (any
    // int), else 0.
    void (*threshold)(uint8_t* p, size_t count, int level);
};

// The forms for the level in force.
const GreyRowKernels& PickGreyRowKernels();

namespace grey_rows {

extern const GreyRowKernels kScalar;
extern const GreyRowKernels kSse2;
extern const GreyRowKernels kAvx2;

// One pixel of each: what the effects' ProcessPixel does, and the scalar steps pixel by pixel.
inline void GreyPixel(uint8_t* pixel) { SetColourChannels(pixel, static_cast<uint8_t>(GrayLevel(pixel))); }
inline void ThresholdPixel(uint8_t* pixel, int level) {
    SetColourChannels(pixel, static_cast<int>(GrayLevel(pixel)) > level ? kWhite : kBlack);
}

// The scalar steps, which the vector forms use for the pixels after their last whole vector.
void GreyScalar(uint8_t* p, size_t count);
void ThresholdScalar(uint8_t* p, size_t count, int level);

// The division of the grey level's weighted sum by 100 in vector lanes: a product with 2^19 /
// 100 rounded up, exact for every sum that three bytes give.
inline constexpr int kHundredth = 5243;
inline constexpr int kHundredthShift = 19;

}  // namespace grey_rows

}  // namespace rastrelle
