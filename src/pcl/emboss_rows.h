// The emboss along a run of 32-bit pixels, in scalar, SSE2 and AVX2 forms with identical bytes.
#pragma once

#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"

#include <cstdint>

namespace rastrelle {

inline int ColourSum(const uint8_t* pixel) { return pixel[kBlue] + pixel[kGreen] + pixel[kRed]; }

// The relief of a pixel against its right neighbour. The product is taken in 64 bits, so any
// level only saturates.
inline uint8_t EmbossValue(const uint8_t* pixel, const uint8_t* right, int level) {
    const int d = ColourSum(pixel) - ColourSum(right);
    return ClampByte(int64_t{d / 3} * level + kMidGrey);
}

// Pixels 0 .. count - 1 of a 32-bit row become grey relief from their right neighbours, which
// are read before they are written: v = clamp((sum of B, G, R here - sum at the right) / 3 x
// level + 128) into blue, green and red; alpha stays. The pixel after the run (count) is read
// and never written, so it must exist.
using EmbossRowForm = void (*)(uint8_t* pixels, int count, int level);

// The form for the level in force.
EmbossRowForm PickEmbossRow();

namespace emboss_rows {

// Any pixel size: pixels `step` bytes apart.
void Stepped(uint8_t* pixels, int count, int step, int level);
void Scalar(uint8_t* pixels, int count, int level);
void Sse2(uint8_t* pixels, int count, int level);
void Avx2(uint8_t* pixels, int count, int level);

// The level the vector forms multiply by: any level of magnitude 128 or more saturates every
// relief that is not 0 either way, as 128 does, so the products fit 16 bits.
inline int VectorLevel(int level) { return level > 128 ? 128 : level < -128 ? -128 : level; }

}  // namespace emboss_rows

}  // namespace rastrelle
