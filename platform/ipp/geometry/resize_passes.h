// The inner loops of separable resampling, in fixed point.
//
// The first pass reads 8-bit samples and writes 16-bit intermediates holding the value times
// 1 << kIntermediateBits; the second reads those and writes 8-bit samples, rounded to nearest.
// Weights are non-negative and sum to 1 << kWeightBits, so nothing saturates and a uniform input
// comes back unchanged.
#pragma once

#include "geometry/resize_filter.h"

#include <cstdint>

namespace kxipp {

inline constexpr int kIntermediateBits = 7;

// The passes of one level; every level gives identical results.
struct ResizePasses {
    // Horizontal pass over one row of 4-channel pixels: output i of the filter reads pixels
    // start[i] .. start[i] + taps - 1, counted in src from pixel index origin; dst receives the
    // filter's count pixels.
    void (*widenRow)(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst);
    void (*narrowRow)(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst);
    // Vertical pass: dst[i] is the weighted sum of rows[k][i] over an even number of rows (pad
    // with a repeated row of weight 0), for n samples.
    void (*widenBlend)(const uint8_t* const* rows, const int16_t* weights, int rowCount, int16_t* dst, int n);
    void (*narrowBlend)(const int16_t* const* rows, const int16_t* weights, int rowCount, uint8_t* dst, int n);
};

// The passes of the level in force.
const ResizePasses& PickResizePasses();

}  // namespace kxipp
