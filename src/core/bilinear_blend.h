// The double-precision bilinear blend of four 32-bit pixels, two channels per SSE2 register:
// each channel becomes trunc((1 - fy) * ((1 - fx) * p00 + fx * p10) + fy * ((1 - fx) * p01 +
// fx * p11)), the products and sums in that order, and its low byte is stored.
#pragma once

#include "core/float_to_int_x4.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace rastrelle {

namespace blend_detail {

// The four channels of a pixel as ints.
inline __m128i Channels(const uint8_t* pixel) {
    int32_t bytes;
    std::memcpy(&bytes, pixel, 4);
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
}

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
    const __m128i c00 = Channels(p00), c10 = Channels(p10), c01 = Channels(p01), c11 = Channels(p11);
    auto blend = [&](auto half) {
        const __m128d top = Mix(half(c00), half(c10), keepX, takeX);
        const __m128d bottom = Mix(half(c01), half(c11), keepX, takeX);
        return TruncToInt2(Mix(top, bottom, keepY, takeY));
    };
    const __m128i values = _mm_unpacklo_epi64(blend(Low), blend(High));
    const __m128i lowBytes = _mm_and_si128(values, _mm_set1_epi32(0xFF));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(lowBytes, lowBytes), lowBytes);
    const int32_t packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(out, &packed, 4);
}

}  // namespace rastrelle
