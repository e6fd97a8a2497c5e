// SSE2 pieces of the box blur's vector forms: one window's division, exact through a reciprocal,
// and the weighting of a pixel pair. Inline, so the AVX2 form can use them on its tails.
#pragma once

#include "pcl/box_blur_core.h"

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle::box_rows {

// 16-bit multipliers that, after the weight pair (entering, leaving) is spread over a pixel's
// lanes, give +entering, -leaving for the colours and +1, -1 for the weight itself.
inline __m128i PairSigns() { return _mm_setr_epi16(1, -1, 1, -1, 1, -1, 0, 0); }
inline __m128i WeightPair() { return _mm_setr_epi16(0, 0, 0, 0, 0, 0, 1, -1); }

// lanes: the bytes of one entering and one leaving pixel interleaved and widened to 16 bits
// (b b' g g' r r' a a'). The change of the pixel's four sums.
inline __m128i WeightedChange(__m128i lanes) {
    const __m128i weights = _mm_shuffle_epi32(lanes, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i factors = _mm_add_epi16(_mm_mullo_epi16(weights, PairSigns()), WeightPair());
    return _mm_madd_epi16(lanes, factors);
}

// The low 32 bits of each lane's product.
inline __m128i MulLow32(__m128i a, __m128i b) {
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// What the division of a window's sums gives, lane by lane: colours by the weight (0 for no
// weight), the weight by area. The reciprocal's estimate is within 2^-11 of the quotient's
// relative size, so for quotients up to 256 it is off by at most one and one correction
// step against the remainder makes it the truncated quotient for every numerator.
struct WindowDivision {
    __m128i area;     // n * n in the weight lane, 0 elsewhere
    __m128i colours;  // all ones in the colour lanes

    explicit WindowDivision(int n)
        : area(_mm_setr_epi32(0, 0, 0, n * n)), colours(_mm_setr_epi32(-1, -1, -1, 0)) {}

    __m128i Divisors(__m128i window) const {
        const __m128i weight = _mm_shuffle_epi32(window, _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_or_si128(_mm_and_si128(weight, colours), area);
    }

    __m128i Quotients(__m128i window) const {
        const __m128i divisors = Divisors(window);
        const __m128 estimate = _mm_mul_ps(_mm_cvtepi32_ps(window), _mm_rcp_ps(_mm_cvtepi32_ps(divisors)));
        __m128i q = _mm_cvttps_epi32(estimate);
        const __m128i rest = _mm_sub_epi32(window, MulLow32(q, divisors));
        q = _mm_add_epi32(q, _mm_srai_epi32(rest, 31));  // one less for a negative remainder
        q = _mm_sub_epi32(q, _mm_cmpgt_epi32(rest, _mm_sub_epi32(divisors, _mm_set1_epi32(1))));
        return _mm_andnot_si128(_mm_cmpeq_epi32(divisors, _mm_setzero_si128()), q);
    }

    // The weight lane of q through the shadow ramp: 0 below 128, else 2 * A - 256.
    __m128i Ramp(__m128i q) const {
        const __m128i ramped = _mm_and_si128(_mm_sub_epi32(_mm_add_epi32(q, q), _mm_set1_epi32(256)),
                                             _mm_cmpgt_epi32(q, _mm_set1_epi32(127)));
        return _mm_or_si128(_mm_and_si128(q, colours), _mm_andnot_si128(colours, ramped));
    }
};

inline void StorePixel(__m128i q, uint8_t* out) {
    const __m128i words = _mm_packs_epi32(q, q);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    __builtin_memcpy(out, &bytes, 4);
}

inline __m128i LoadSums(const int32_t* sums) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums)); }

// One pixel: the window moves on by one column, then its quotients are stored.
template <BoxAlpha Alpha>
inline __m128i StepPixel(__m128i window, const int32_t* gained, const int32_t* lost, const WindowDivision& division,
                         uint8_t* out) {
    window = _mm_add_epi32(window, _mm_sub_epi32(LoadSums(gained), LoadSums(lost)));
    __m128i q = division.Quotients(window);
    if constexpr (Alpha == BoxAlpha::kShadowRamp) q = division.Ramp(q);
    StorePixel(q, out);
    return window;
}

// The window before pixel 0: columns 0 .. n - 2.
inline __m128i FirstWindow(const int32_t* sums, int n) {
    __m128i window = _mm_setzero_si128();
    for (int c = 0; c + 1 < n; ++c) window = _mm_add_epi32(window, LoadSums(sums + 4 * c));
    return window;
}

}  // namespace rastrelle::box_rows
