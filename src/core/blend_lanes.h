// Exact integer steps of the blends on two pixels widened to 16-bit lanes (SSE2): blue, green,
// red, alpha of the first pixel, then of the second.
#pragma once

#include <emmintrin.h>

namespace rastrelle::blend_lanes {

// Each pixel's alpha in all four of its lanes.
inline __m128i BroadcastAlpha(__m128i pixels) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF); }

// x / 255, truncating, for x below 2^16: (x + 1 + ((x + 1) >> 8)) >> 8.
inline __m128i Divide255(__m128i x) {
    const __m128i next = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(next, _mm_srli_epi16(next, 8)), 8);
}

// alpha x percent / 100, truncating, for percent from 0 to 100: the product is at most 25500,
// where (x x 5243) >> 19 is x / 100.
inline __m128i ScaleByPercent(__m128i alpha, __m128i percent) {
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(alpha, percent), _mm_set1_epi16(5243)), 3);
}

// All ones in the colour lanes, zero in the alpha lanes.
inline __m128i ColourLanes() { return _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1); }

}  // namespace rastrelle::blend_lanes
