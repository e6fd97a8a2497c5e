// The SSE2 row kernels of erosion and dilation, 16 bytes at a time.
#include "morphology/pick_row_forms.h"
#include "morphology/pick_rows_scalar.h"

#include <emmintrin.h>

namespace kxipp {

namespace {

struct MinimumSse2 : Minimum {
    static __m128i Vector(__m128i a, __m128i b) { return _mm_min_epu8(a, b); }
};
struct MaximumSse2 : Maximum {
    static __m128i Vector(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
};

constexpr std::ptrdiff_t kLanes = 16;

__m128i Load(const Ipp8u* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(Ipp8u* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// fixedCount, when not 0, is the row (or tap) count known at compile time: three, the 3 x 3 case.
template <typename Pick, int fixedCount>
void DownBulk(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t bulk) {
    const int k1 = fixedCount ? fixedCount : count;
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        __m128i v = Load(rows[0] + i);
        for (int k = 1; k < k1; ++k) v = Pick::Vector(v, Load(rows[k] + i));
        Store(out + i, v);
    }
}

template <typename Pick>
void Down(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    if (count == 3) {
        DownBulk<Pick, 3>(rows, count, out, bulk);
    } else {
        DownBulk<Pick, 0>(rows, count, out, bulk);
    }
    scalar::Down<Pick>(rows, count, out, bulk, n);
}

template <typename Pick, int fixedTaps>
void AcrossBulk(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t bulk) {
    const int k1 = fixedTaps ? fixedTaps : taps;
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        __m128i v = Load(in + i);
        for (int k = 1; k < k1; ++k) v = Pick::Vector(v, Load(in + i + 4 * k));
        Store(out + i, v);
    }
}

template <typename Pick>
void Across(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    if (taps == 3) {
        AcrossBulk<Pick, 3>(in, taps, out, bulk);
    } else {
        AcrossBulk<Pick, 0>(in, taps, out, bulk);
    }
    scalar::Across<Pick>(in, taps, out, bulk, n);
}

void Subtract(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) Store(out + i, _mm_sub_epi8(Load(a + i), Load(b + i)));
    scalar::Subtract(a, b, out, bulk, n);
}

void Colour(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n & ~(kLanes - 1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (std::ptrdiff_t i = 0; i < bulk; i += kLanes) {
        const __m128i kept = _mm_and_si128(Load(out + i), alpha);
        Store(out + i, _mm_or_si128(kept, _mm_andnot_si128(alpha, Load(in + i))));
    }
    scalar::Colour(in, out, bulk, n);
}

}  // namespace

const MorphRows kSse2MorphRows{{Down<MinimumSse2>, Across<MinimumSse2>},
                               {Down<MaximumSse2>, Across<MaximumSse2>},
                               Subtract,
                               Colour};

}  // namespace kxipp
