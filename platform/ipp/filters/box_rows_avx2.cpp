// The AVX2 box row passes, 32 bytes a step.
#include "core/cpu.h"
#include "filters/box_rows.h"

#include <immintrin.h>

namespace kxipp {

namespace {

constexpr std::ptrdiff_t kStep = 32;   // bytes of output a step of the means
constexpr std::ptrdiff_t kWidened = 16;  // bytes a step of the column sums
constexpr std::ptrdiff_t kPixel = 4;

KXIPP_AVX2 __m256i Widen(const Ipp8u* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
KXIPP_AVX2 __m256i Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
KXIPP_AVX2 void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

KXIPP_AVX2 void AddRow(uint16_t* columns, const Ipp8u* row, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n - n % kWidened;
    for (std::ptrdiff_t i = 0; i < bulk; i += kWidened) Store(columns + i, _mm256_add_epi16(Load(columns + i), Widen(row + i)));
    kScalarBoxRows.addRow(columns + bulk, row + bulk, n - bulk);
}

KXIPP_AVX2 void SlideRow(uint16_t* columns, const Ipp8u* entering, const Ipp8u* leaving, std::ptrdiff_t n) {
    const std::ptrdiff_t bulk = n - n % kWidened;
    for (std::ptrdiff_t i = 0; i < bulk; i += kWidened) {
        const __m256i change = _mm256_sub_epi16(Widen(entering + i), Widen(leaving + i));
        Store(columns + i, _mm256_add_epi16(Load(columns + i), change));
    }
    kScalarBoxRows.slideRow(columns + bulk, entering + bulk, leaving + bulk, n - bulk);
}

// The column sums of four pixels from p, and of each of the three pixels after them.
KXIPP_AVX2 __m256i FourPixels(const uint16_t* p) {
    return _mm256_add_epi16(_mm256_add_epi16(Load(p), Load(p + kPixel)),
                            _mm256_add_epi16(Load(p + 2 * kPixel), Load(p + 3 * kPixel)));
}

struct Divide {
    __m256i half, cells, cellsLess1, reciprocal;
};

KXIPP_AVX2 Divide DivideBy(const BoxDivisor& d) {
    return {_mm256_set1_epi16(static_cast<short>(d.half)), _mm256_set1_epi16(static_cast<short>(d.cells)),
            _mm256_set1_epi16(static_cast<short>(d.cells - 1)), _mm256_set1_epi16(static_cast<short>(d.reciprocal))};
}

// Remainders stay below 2 cells, within the signed compare's range.
KXIPP_AVX2 __m256i Quotients(const Divide& d, __m256i sums) {
    const __m256i numerator = _mm256_add_epi16(sums, d.half);
    const __m256i q = _mm256_mulhi_epu16(numerator, d.reciprocal);
    const __m256i remainder = _mm256_sub_epi16(numerator, _mm256_mullo_epi16(q, d.cells));
    return _mm256_sub_epi16(q, _mm256_cmpgt_epi16(remainder, d.cellsLess1));
}

// The windows of sixteen sums move right four pixels at a time: they gain the four pixels after
// them and lose their first four.
KXIPP_AVX2 void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    const std::ptrdiff_t bulk = n - n % kStep;
    if (bulk > 0) {
        const Divide divide = DivideBy(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        __m256i window = _mm256_setzero_si256();
        for (int k = 0; k < maskWidth; ++k) window = _mm256_add_epi16(window, Load(columns + kPixel * k));
        for (std::ptrdiff_t i = 0;; i += kStep) {
            const __m256i next =
                _mm256_sub_epi16(_mm256_add_epi16(window, FourPixels(columns + i + reach)), FourPixels(columns + i));
            // The pack interleaves the halves of its two arguments; the permutation puts them back in order.
            const __m256i packed = _mm256_packus_epi16(Quotients(divide, window), Quotients(divide, next));
            Store(out + i, _mm256_permute4x64_epi64(packed, 0xD8));
            if (i + kStep == bulk) break;
            window = _mm256_sub_epi16(_mm256_add_epi16(next, FourPixels(columns + i + 16 + reach)),
                                      FourPixels(columns + i + 16));
        }
    }
    kScalarBoxRows.means(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

}  // namespace

const BoxRows kAvx2BoxRows{AddRow, SlideRow, Means};

}  // namespace kxipp
