// The SSE2 Gauss row passes, 16 bytes a step.
#include "filters/gauss_rows.h"

#include <emmintrin.h>

namespace kxipp {

namespace {

constexpr std::ptrdiff_t kStep = 16;

__m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

void Columns(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, uint16_t* sums, std::ptrdiff_t n) {
    const __m128i zero = _mm_setzero_si128();
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        const __m128i a = Load(up + i), b = Load(mid + i), c = Load(down + i);
        const __m128i bLow = _mm_unpacklo_epi8(b, zero), bHigh = _mm_unpackhi_epi8(b, zero);
        const __m128i low = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(c, zero)),
                                          _mm_add_epi16(bLow, bLow));
        const __m128i high = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(c, zero)),
                                           _mm_add_epi16(bHigh, bHigh));
        Store(sums + i, low);
        Store(sums + i + 8, high);
    }
    kScalarGaussRows.columns(up + bulk, mid + bulk, down + bulk, sums + bulk, n - bulk);
}

// Eight results of the row pass from sums[0 .. 7].
__m128i EightRows(const uint16_t* sums, __m128i eight) {
    const __m128i centre = Load(sums);
    const __m128i sides = _mm_add_epi16(Load(sums - 4), Load(sums + 4));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sides, eight), _mm_add_epi16(centre, centre)), 4);
}

void Rows(const uint16_t* sums, Ipp8u* out, std::ptrdiff_t n) {
    const __m128i eight = _mm_set1_epi16(8);
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        Store(out + i, _mm_packus_epi16(EightRows(sums + i, eight), EightRows(sums + i + 8, eight)));
    }
    kScalarGaussRows.rows(sums + bulk, out + bulk, n - bulk);
}

}  // namespace

const GaussRows kSse2GaussRows{Columns, Rows};

}  // namespace kxipp
