// The AVX2 row kernels of erosion and dilation, 32 bytes at a time.
#include "core/cpu.h"
#include "morphology/pick_row_forms.h"
#include "morphology/pick_rows_scalar.h"

#include <immintrin.h>

namespace kxipp {

namespace {

struct MinimumAvx2 : Minimum {
    KXIPP_AVX2 static __m256i Vector(__m256i a, __m256i b) { return _mm256_min_epu8(a, b); }
};
struct MaximumAvx2 : Maximum {
    KXIPP_AVX2 static __m256i Vector(__m256i a, __m256i b) { return _mm256_max_epu8(a, b); }
};

constexpr std::ptrdiff_t kLanes = 32;

KXIPP_AVX2 __m256i Load(const Ipp8u* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
KXIPP_AVX2 void Store(Ipp8u* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// fixedCount, when not 0, is the row (or tap) count known at compile time: three, the 3 x 3 case.
template <typename Pick, int fixedCount>
KXIPP_AVX2 void DownBulk(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t bulk) {
    const int k1 = fixedCount ? fixedCount : count;
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        __m256i v = Load(rows[0] + i);
        for (int k = 1; k < k1; ++k) v = Pick::Vector(v, Load(rows[k] + i));
        Store(out + i, v);
    }
}

template <typename Pick>
KXIPP_AVX2 void Down(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    if (count == 3) {
        DownBulk<Pick, 3>(rows, count, out, bulk);
    } else {
        DownBulk<Pick, 0>(rows, count, out, bulk);
    }
    scalar::Down<Pick>(rows, count, out, bulk, n);
}

template <typename Pick, int fixedTaps>
KXIPP_AVX2 void AcrossBulk(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t bulk) {
    const int k1 = fixedTaps ? fixedTaps : taps;
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        __m256i v = Load(in + i);
        for (int k = 1; k < k1; ++k) v = Pick::Vector(v, Load(in + i + 4 * k));
        Store(out + i, v);
    }
}

template <typename Pick>
KXIPP_AVX2 void Across(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    if (taps == 3) {
        AcrossBulk<Pick, 3>(in, taps, out, bulk);
    } else {
        AcrossBulk<Pick, 0>(in, taps, out, bulk);
    }
    scalar::Across<Pick>(in, taps, out, bulk, n);
}

KXIPP_AVX2 void Subtract(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) Store(out + i, _mm256_sub_epi8(Load(a + i), Load(b + i)));
    scalar::Subtract(a, b, out, bulk, n);
}

KXIPP_AVX2 void Colour(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        const __m256i kept = _mm256_and_si256(Load(out + i), alpha);
        Store(out + i, _mm256_or_si256(kept, _mm256_andnot_si256(alpha, Load(in + i))));
    }
    scalar::Colour(in, out, bulk, n);
}

}  // namespace

const MorphRows kAvx2MorphRows{{Down<MinimumAvx2>, Across<MinimumAvx2>},
                               {Down<MaximumAvx2>, Across<MaximumAvx2>},
                               Subtract,
                               Colour};

}  // namespace kxipp
