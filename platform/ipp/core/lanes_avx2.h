// The AVX2 operations type of the kernels written once for every level (see core/lanes.h). A file
// includes it, and the kernels it instantiates, between KXIPP_AVX2_BEGIN and KXIPP_AVX2_END
// (<kxipp/cpu.h>), after every other header: each function defined there carries the AVX2 target as
// KXIPP_AVX2 would give it, and only that file's own types instantiate them.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <immintrin.h>

namespace kxipp {

namespace {

struct Avx2Lanes {
    using V = __m256i;
    static constexpr std::ptrdiff_t kLanes = 32;
    static V Load(const Ipp8u* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(Ipp8u* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    // Bytes i .. i + 31 of out (i a multiple of 4), each pixel's byte 3 kept.
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        const V alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        Store(out + i, _mm256_or_si256(_mm256_and_si256(Load(out + i), alpha), _mm256_andnot_si256(alpha, v)));
    }
    static V Min(V a, V b) { return _mm256_min_epu8(a, b); }
    static V Max(V a, V b) { return _mm256_max_epu8(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_epi8(a, b); }
};

}  // namespace

}  // namespace kxipp
