// The percentage blend on four 32-bit pixels at once (SSE2), with exactly the results of the
// rule pixel by pixel: each colour byte becomes (s x k + d x (255 - k)) / 255, truncating, with
// k = source alpha x percent / 100 of its pixel; the alpha byte is kept, or raised to the
// source's when that is larger.
#pragma once

#include "core/blend_lanes.h"

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle {

namespace blend_four_detail {

// Two pixels as 16-bit lanes; percent in every lane, 0 to 100.
inline __m128i BlendTwo(__m128i d, __m128i s, __m128i percent) {
    using namespace blend_lanes;
    // Weight 0 in the alpha lanes keeps the destination's alpha: (d x 255) / 255 = d.
    const __m128i k = _mm_and_si128(ScaleByPercent(BroadcastAlpha(s), percent), ColourLanes());
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), k);
    // At most 255 x 255, so the sums fit the lanes.
    return Divide255(_mm_add_epi16(_mm_mullo_epi16(s, k), _mm_mullo_epi16(d, inverse)));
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
