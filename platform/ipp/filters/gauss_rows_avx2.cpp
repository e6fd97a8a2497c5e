// The AVX2 Gauss row passes, 32 bytes a step.
#include <kxipp/cpu.h>

#include "filters/gauss_rows.h"

#include <immintrin.h>

namespace kxipp {

namespace {

constexpr std::ptrdiff_t kStep = 32;

KXIPP_AVX2 __m256i Widen(const Ipp8u* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
KXIPP_AVX2 __m256i Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
KXIPP_AVX2 void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

// Sixteen column sums from bytes 0 .. 15 of the rows.
KXIPP_AVX2 __m256i SixteenColumns(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down) {
    const __m256i b = Widen(mid);
    return _mm256_add_epi16(_mm256_add_epi16(Widen(up), Widen(down)), _mm256_add_epi16(b, b));
}

KXIPP_AVX2 void Columns(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, uint16_t* sums, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        Store(sums + i, SixteenColumns(up + i, mid + i, down + i));
        Store(sums + i + 16, SixteenColumns(up + i + 16, mid + i + 16, down + i + 16));
    }
    kScalarGaussRows.columns(up + bulk, mid + bulk, down + bulk, sums + bulk, n - bulk);
}

// Sixteen results of the row pass from sums[0 .. 15].
KXIPP_AVX2 __m256i SixteenRows(const uint16_t* sums, __m256i eight) {
    const __m256i centre = Load(sums);
    const __m256i sides = _mm256_add_epi16(Load(sums - 4), Load(sums + 4));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sides, eight), _mm256_add_epi16(centre, centre)), 4);
}

KXIPP_AVX2 void Rows(const uint16_t* sums, Ipp8u* out, std::ptrdiff_t n) {
    const __m256i eight = _mm256_set1_epi16(8);
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        // The pack interleaves the halves of its two arguments; the permutation puts them back in order.
        const __m256i packed = _mm256_packus_epi16(SixteenRows(sums + i, eight), SixteenRows(sums + i + 16, eight));
        Store(out + i, _mm256_permute4x64_epi64(packed, 0xD8));
    }
    kScalarGaussRows.rows(sums + bulk, out + bulk, n - bulk);
}

}  // namespace

const GaussRows kAvx2GaussRows{Columns, Rows};

}  // namespace kxipp
