// The 12-bit fixed-point stepping shared by every resampling kernel.
//
// Positions and steps are 64-bit: within regions of 2^19 samples they equal the 32-bit sums
// the kernels are defined by, and beyond that they stay exact instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace rastrelle::resample {

inline constexpr int kFixedShift = 12;
inline constexpr int64_t kFixedOne = int64_t{1} << kFixedShift;  // one source sample
inline constexpr int64_t kFracMask = kFixedOne - 1;

// (srcSize - 1) * 4096 / (dstSize - 1), truncating; dstSize is at least 2.
inline int64_t FixedStep(int srcSize, int dstSize) {
    return (int64_t{srcSize} - 1) * kFixedOne / (int64_t{dstSize} - 1);
}

// The bilinear blend of two samples by the second one's weight f (0 .. 4095):
// (a * (4096 - f) + b * f) / 4096, which for a non-negative sum is a + floor((b - a) * f / 4096).
// Applied along x and then along y it gives the two-stage truncation of the bilinear value.
inline int Lerp(int a, int b, int f) { return a + (((b - a) * f) >> kFixedShift); }

// One source sample and its right (or lower) neighbour with the neighbour's weight.
struct AxisSample {
    int first;
    int second;  // the sample itself where the neighbour would leave the region
    int frac;    // 0 .. 4095
};

// How destination indices of one axis map onto the source region. Half-resolution chroma
// planes count positions in luma units and halve them into sample indices (shift 1).
struct AxisMap {
    int64_t step;  // position advance per destination index
    int origin;    // first unit of the source region
    int last;      // last unit of the source region
    int shift;     // units per sample, as a power of two

    AxisSample At(int64_t index) const {
        const int64_t position = index * step;
        const int64_t unit = origin + (position >> kFixedShift);
        const int64_t lastSample = last >> shift;
        return {static_cast<int>(unit >> shift), static_cast<int>(std::min((unit + 1) >> shift, lastSample)),
                static_cast<int>(position & kFracMask)};
    }
    int LastSample() const { return last >> shift; }
};

// The axis of a region of srcSize units from origin, scaled to dstSize, each destination
// index advancing `stride` positions (2 for chroma samples visited every other luma unit).
inline AxisMap MakeAxis(int origin, int srcSize, int dstSize, int stride = 1, int shift = 0) {
    return {FixedStep(srcSize, dstSize) * stride, origin, origin + srcSize - 1, shift};
}

}  // namespace rastrelle::resample
