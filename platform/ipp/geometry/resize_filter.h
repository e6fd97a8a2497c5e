// One axis of a separable resampling: which source samples each written destination index reads,
// with integer weights.
#pragma once

#include <cstdint>
#include <vector>

namespace kxipp {

// Weights are fixed point with this many fraction bits; the weights of one output sum exactly to
// 1 << kWeightBits, so a uniform input gives the same value back.
inline constexpr int kWeightBits = 14;

struct AxisFilter {
    int first = 0;                 // first destination index written
    int count = 0;                 // destination indices written
    int taps = 0;                  // window length, the same for every output
    int stride = 0;                // taps rounded up to even: weights are read in pairs
    std::vector<int> start;        // source index of each output's first tap
    std::vector<int16_t> weights;  // count x stride, row by row, a padding weight 0

    const int16_t* WeightsOf(int output) const { return weights.data() + static_cast<std::size_t>(output) * stride; }
};

// Where one axis of the square-pixel model maps: destination pixel X has its centre X + 0.5 at
// factor * (source position) + shift.
struct AxisMapping {
    double factor;
    double shift;
    bool antialias;   // widen the kernel to the destination pixel's footprint when reducing
};

// Builds the filter for destination indices [first, end) reading source indices [lo, hi). Taps
// outside [lo, hi) are folded onto the nearest edge sample (replicated edge). Linear kernel; with
// antialiasing and factor < 1 the kernel is stretched by 1 / factor.
AxisFilter BuildAxisFilter(const AxisMapping& mapping, int first, int end, int lo, int hi);

}  // namespace kxipp
