// The AVX2 median row kernels, 32 bytes at a time. The shared kernels are compiled here for AVX2
// (every function from the push to the pop carries the target, as KXIPP_AVX2 gives it); they are
// instantiated only with this file's own types, so no other file can come to use these copies.
#include "filters/median_row_forms.h"
#include "ipp_types.h"

#include <cstddef>
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

#include "filters/median_row_entries.h"

namespace kxipp {

namespace {

struct Avx2Ops {
    using V = __m256i;
    static constexpr std::ptrdiff_t kLanes = 32;
    static V Load(const Ipp8u* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(Ipp8u* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        const V alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        Store(out + i, _mm256_or_si256(_mm256_and_si256(Load(out + i), alpha), _mm256_andnot_si256(alpha, v)));
    }
    static V Min(V a, V b) { return _mm256_min_epu8(a, b); }
    static V Max(V a, V b) { return _mm256_max_epu8(a, b); }
};

}  // namespace

const MedianRows kAvx2MedianRows = median::kEntries<Avx2Ops>;

}  // namespace kxipp

#pragma GCC pop_options
