// The double-precision bilinear blend of four 32-bit pixels, two channels per SSE2 register:
// each channel becomes trunc((1 - fy) * ((1 - fx) * p00 + fx * p10) + fy * ((1 - fx) * p01 +
// fx * p11)), the products and sums in that order, and its low byte is stored.
#pragma once

#include "core/float_to_int_x4.h"
#include "core/pixel_lanes.h"

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle {

namespace blend_detail {

inline __m128d Low(__m128i channels) { return _mm_cvtepi32_pd(channels); }
inline __m128d High(__m128i channels) { return _mm_cvtepi32_pd(_mm_shuffle_epi32(channels, _MM_SHUFFLE(1, 0, 3, 2))); }

// (1 - f) * a + f * b.
inline __m128d Mix(__m128d a, __m128d b, __m128d keep, __m128d take) {
    return _mm_add_pd(_mm_mul_pd(keep, a), _mm_mul_pd(take, b));
}

}  // namespace blend_detail

inline void BlendBgra(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11, double fx,
                      double fy, uint8_t* out) {
    using namespace blend_detail;
    const __m128d keepX = _mm_set1_pd(1 - fx), takeX = _mm_set1_pd(fx);
    const __m128d keepY = _mm_set1_pd(1 - fy), takeY = _mm_set1_pd(fy);
    const __m128i c00 = PixelLanes(p00), c10 = PixelLanes(p10), c01 = PixelLanes(p01), c11 = PixelLanes(p11);
    auto blend = [&](auto half) {
        const __m128d top = Mix(half(c00), half(c10), keepX, takeX);
        const __m128d bottom = Mix(half(c01), half(c11), keepX, takeX);
        return TruncToInt2(Mix(top, bottom, keepY, takeY));
    };
    const __m128i values = _mm_unpacklo_epi64(blend(Low), blend(High));
    StorePixelLanes(_mm_and_si128(values, _mm_set1_epi32(0xFF)), out);
}

}  // namespace rastrelle
