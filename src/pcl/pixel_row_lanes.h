// The byte-level row steps written once over a vector operations type O (<kxipp/lanes.h>); the
// SSE2 and AVX2 forms instantiate them with their own file-local types. The bytes after the last
// whole vector take the scalar steps.
#pragma once

#include "pcl/pixel_row_kernels.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle::pixel_rows {

namespace {

template <class O>
typename O::V Masked(const uint8_t* p, typename O::V keep, typename O::V flip) {
    return O::Xor(O::And(O::Load(p), keep), flip);
}

template <class O>
void MaskBytes(uint8_t* p, size_t n, uint32_t keep, uint32_t flip) {
    constexpr size_t kLane = O::kLanes;
    // Vectors per turn of the loop that streams through the row.
    constexpr size_t kUnroll = 4;
    const typename O::V keepLanes = O::Words(keep), flipLanes = O::Words(flip);
    size_t i = 0;
    for (; i + kUnroll * kLane <= n; i += kUnroll * kLane) {
        typename O::V v[kUnroll];
#pragma GCC unroll 4
        for (size_t k = 0; k < kUnroll; ++k) v[k] = Masked<O>(p + i + k * kLane, keepLanes, flipLanes);
#pragma GCC unroll 4
        for (size_t k = 0; k < kUnroll; ++k) O::Store(p + i + k * kLane, v[k]);
    }
    for (; i + kLane <= n; i += kLane) O::Store(p + i, Masked<O>(p + i, keepLanes, flipLanes));
    MaskBytesScalar(p + i, n - i, keep, flip);
}

template <class O>
void SwapBytes(uint8_t* a, uint8_t* b, size_t n) {
    constexpr size_t kLane = O::kLanes;
    size_t i = 0;
    for (; i + kLane <= n; i += kLane) {
        const typename O::V x = O::Load(a + i);
        O::Store(a + i, O::Load(b + i));
        O::Store(b + i, x);
    }
    SwapBytesScalar(a + i, b + i, n - i);
}

// A vector of pixels from the front of a with one at the back of b at a time; the rest one by
// one.
template <class O>
void SwapMirrored(uint8_t* a, uint8_t* b, int count) {
    constexpr int kPixels = O::kLanes / 4;
    int i = 0;
    for (; i + kPixels <= count; i += kPixels) {
        uint8_t* back = b + 4 * (count - i - kPixels);
        const typename O::V front = O::Load(a + 4 * i);
        O::Store(a + 4 * i, O::ReversedPixels(O::Load(back)));
        O::Store(back, O::ReversedPixels(front));
    }
    SwapMirroredScalar(a + 4 * i, b, count - i);
}

template <class O>
constexpr PixelRowKernels kLaneKernels{MaskBytes<O>, SwapBytes<O>, SwapMirrored<O>};

}  // namespace

}  // namespace rastrelle::pixel_rows
