// The bilinear sample of a 4-channel source at a position in 1/65536 of a pixel, shared by the
// rotation and the warps: plain where all four taps lie inside the source area, clamped to it
// elsewhere, and blended into the destination by the share of the pixel the picture covers.
#pragma once

#include <kxipp/cpu.h>

#include "core/roi.h"
#include "geometry/bilinear_pixel.h"
#include "ipp_types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

namespace kxipp {

inline constexpr int kPositionBits = 16;
inline constexpr int64_t kPositionOne = int64_t{1} << kPositionBits;

// The closed rectangle of source pixel centres a sample may take from; Left() and the others are
// its edges in 1/65536 of a pixel.
struct SampleArea {
    int x0, y0, x1, y1;
    int64_t Left() const { return int64_t{x0} << kPositionBits; }
    int64_t Right() const { return int64_t{x1} << kPositionBits; }
    int64_t Top() const { return int64_t{y0} << kPositionBits; }
    int64_t Bottom() const { return int64_t{y1} << kPositionBits; }
};

// Weight of the right (or lower) neighbour for a position's fraction of a pixel.
inline int NeighbourWeight(int64_t position) {
    constexpr int drop = kPositionBits - kBilinearWeightBits;
    return static_cast<int>(((position & (kPositionOne - 1)) + (1 << (drop - 1))) >> drop);
}

// The same for four positions in 32-bit lanes.
inline __m128i NeighbourWeights(__m128i positions) {
    constexpr int drop = kPositionBits - kBilinearWeightBits;
    const __m128i fraction = _mm_and_si128(positions, _mm_set1_epi32(static_cast<int>(kPositionOne - 1)));
    return _mm_srli_epi32(_mm_add_epi32(fraction, _mm_set1_epi32(1 << (drop - 1))), drop);
}

// Linear interpolation at (px, py), taps clamped into the area.
inline void SampleClamped(const Ipp8u* src, int step, const SampleArea& a, int64_t px, int64_t py, Ipp8u out[4]) {
    px = std::clamp(px, a.Left(), a.Right());
    py = std::clamp(py, a.Top(), a.Bottom());
    const int ix = static_cast<int>(px >> kPositionBits);
    const int iy = static_cast<int>(py >> kPositionBits);
    const Ipp8u* p0 = RowAt(src, step, iy) + 4 * static_cast<std::ptrdiff_t>(ix);
    const Ipp8u* p1 = RowAt(src, step, std::min(iy + 1, a.y1)) + 4 * static_cast<std::ptrdiff_t>(ix);
    BilinearScalar(p0, p1, ix < a.x1 ? 4 : 0, NeighbourWeight(px), NeighbourWeight(py), out);
}

// The same where all four taps lie inside the area, by the form of level isa.
template <Isa isa>
inline void SampleInside(const Ipp8u* src, int step, int64_t px, int64_t py, Ipp8u out[4]) {
    const Ipp8u* p0 = RowAt(src, step, static_cast<int>(py >> kPositionBits)) +
                      4 * static_cast<std::ptrdiff_t>(px >> kPositionBits);
    BilinearInside<isa>(p0, p0 + step, NeighbourWeight(px), NeighbourWeight(py), out);
}

// The pixel becomes sample weighted by coverage (in 1/65536) over what it held, rounded.
inline void BlendByCoverage(const Ipp8u sample[4], int64_t coverage, Ipp8u* pixel) {
    for (int c = 0; c < 4; ++c) {
        const int64_t blended = sample[c] * coverage + pixel[c] * (kPositionOne - coverage) + kPositionOne / 2;
        pixel[c] = static_cast<Ipp8u>(blended >> kPositionBits);
    }
}

}  // namespace kxipp
