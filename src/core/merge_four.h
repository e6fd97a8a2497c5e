// The merge on four 32-bit pixels at once (SSE2), with exactly the results of the rule pixel by
// pixel: kS and kD the two alphas scaled by their percentages, p = kS x kD / 255,
// T = kS + kD - p, each colour (s x kS + d x (kD - p)) / T and the alpha
// kS + (255 - kS) x kD / 255; T = 0 clears the pixel.
#pragma once

#include "core/blend_lanes.h"

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle {

namespace merge_four_detail {

// n / t for 16-bit lanes with n <= 255 x t and 1 <= t <= 255. The quotient of the two as floats
// is correctly rounded, and a true quotient that is not whole lies at least 1 / 255 below the
// next integer, far more than the rounding error, so truncating it gives the integer quotient.
inline __m128i DivideLanes(__m128i n, __m128i t) {
    const __m128i zero = _mm_setzero_si128();
    auto half = [](__m128i a, __m128i b) {
        return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(a), _mm_cvtepi32_ps(b)));
    };
    const __m128i low = half(_mm_unpacklo_epi16(n, zero), _mm_unpacklo_epi16(t, zero));
    const __m128i high = half(_mm_unpackhi_epi16(n, zero), _mm_unpackhi_epi16(t, zero));
    return _mm_packs_epi32(low, high);
}

// Two pixels as 16-bit lanes; the percentages in every lane, 0 to 100.
inline __m128i MergeTwo(__m128i d, __m128i s, __m128i srcPercent, __m128i dstPercent) {
    using namespace blend_lanes;
    const __m128i opaque = _mm_set1_epi16(255);
    const __m128i kS = ScaleByPercent(BroadcastAlpha(s), srcPercent);
    const __m128i kD = ScaleByPercent(BroadcastAlpha(d), dstPercent);
    const __m128i both = Divide255(_mm_mullo_epi16(kS, kD));
    const __m128i total = _mm_sub_epi16(_mm_add_epi16(kS, kD), both);
    const __m128i wD = _mm_sub_epi16(kD, both);
    const __m128i alpha = _mm_add_epi16(kS, Divide255(_mm_mullo_epi16(_mm_sub_epi16(opaque, kS), kD)));
    // The weighted sum is at most 255 x total. A total of 0 comes only with kS = kD = 0, so the
    // sum and the alpha are 0 as well: dividing by 1 instead gives the cleared pixel.
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, kS), _mm_mullo_epi16(d, wD));
    const __m128i colour = DivideLanes(sum, _mm_max_epi16(total, _mm_set1_epi16(1)));
    const __m128i colourLanes = ColourLanes();
    return _mm_or_si128(_mm_and_si128(colourLanes, colour), _mm_andnot_si128(colourLanes, alpha));
}

}  // namespace merge_four_detail

// d and s may be the same four pixels.
inline void MergeFour(uint8_t* d, const uint8_t* s, int srcPercent, int dstPercent) {
    using merge_four_detail::MergeTwo;
    const __m128i zero = _mm_setzero_si128();
    const __m128i srcLanes = _mm_set1_epi16(static_cast<short>(srcPercent));
    const __m128i dstLanes = _mm_set1_epi16(static_cast<short>(dstPercent));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i low = MergeTwo(_mm_unpacklo_epi8(dv, zero), _mm_unpacklo_epi8(sv, zero), srcLanes, dstLanes);
    const __m128i high = MergeTwo(_mm_unpackhi_epi8(dv, zero), _mm_unpackhi_epi8(sv, zero), srcLanes, dstLanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(low, high));
}

}  // namespace rastrelle
