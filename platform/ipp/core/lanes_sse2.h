// The SSE2 operations type of the kernels written once for every level (see core/lanes.h).
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <emmintrin.h>

namespace kxipp {

namespace {

struct Sse2Lanes {
    using V = __m128i;
    static constexpr std::ptrdiff_t kLanes = 16;
    static V Load(const Ipp8u* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(Ipp8u* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    // Bytes i .. i + 15 of out (i a multiple of 4), each pixel's byte 3 kept.
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        const V alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        Store(out + i, _mm_or_si128(_mm_and_si128(Load(out + i), alpha), _mm_andnot_si128(alpha, v)));
    }
    static V Min(V a, V b) { return _mm_min_epu8(a, b); }
    static V Max(V a, V b) { return _mm_max_epu8(a, b); }
    static V Sub(V a, V b) { return _mm_sub_epi8(a, b); }
};

}  // namespace

}  // namespace kxipp
