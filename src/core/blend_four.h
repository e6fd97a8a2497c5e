// The percentage blend on four 32-bit pixels at once (SSE2), with exactly the results of the
// rule pixel by pixel: each colour byte becomes (s x k + d x (255 - k)) / 255, truncating, with
// k = source alpha x percent / 100 of its pixel; the alpha byte is kept, or raised to the
// source's when that is larger.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle {

namespace blend_four_detail {

// Two pixels as 16-bit lanes blue, green, red, alpha; percent in every lane, 0 to 100.
inline __m128i BlendTwo(__m128i d, __m128i s, __m128i percent) {
    // Each pixel's alpha in its four lanes, scaled: the product is at most 25500, where
    // (x x 5243) >> 19 is x / 100.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i scaled = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(alpha, percent), _mm_set1_epi16(5243)), 3);
    // Weight 0 in the alpha lanes keeps the destination's alpha: (d x 255) / 255 = d.
    const __m128i k = _mm_and_si128(scaled, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), k);
    // At most 255 x 255, so the sums fit the lanes; below 2^16, (x + 1 + ((x + 1) >> 8)) >> 8
    // is x / 255.
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, k), _mm_mullo_epi16(d, inverse));
    const __m128i next = _mm_add_epi16(sum, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(next, _mm_srli_epi16(next, 8)), 8);
}

}  // namespace blend_four_detail

// d and s may be the same four pixels.
template <bool RaiseAlpha>
inline void BlendFour(uint8_t* d, const uint8_t* s, int percent) {
    using blend_four_detail::BlendTwo;
    const __m128i zero = _mm_setzero_si128();
    const __m128i lanes = _mm_set1_epi16(static_cast<short>(percent));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i low = BlendTwo(_mm_unpacklo_epi8(dv, zero), _mm_unpacklo_epi8(sv, zero), lanes);
    const __m128i high = BlendTwo(_mm_unpackhi_epi8(dv, zero), _mm_unpackhi_epi8(sv, zero), lanes);
    __m128i out = _mm_packus_epi16(low, high);
    if constexpr (RaiseAlpha) {
        const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        out = _mm_or_si128(_mm_andnot_si128(alphaBytes, out), _mm_and_si128(alphaBytes, _mm_max_epu8(dv, sv)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
}

}  // namespace rastrelle
