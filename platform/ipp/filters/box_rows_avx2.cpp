// The AVX2 box row passes, 32 bytes a step.
#include <kxipp/cpu.h>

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
            _mm256_set1_epi16(static_cast<short>(d.cells - 1)), _mm256_set1_epi16(static_cast<short>(d.reciprocal16))};
}

// Remainders stay below 2 cells, within the signed compare's range.
KXIPP_AVX2 __m256i Quotients(const Divide& d, __m256i sums) {
    const __m256i numerator = _mm256_add_epi16(sums, d.half);
    const __m256i q = _mm256_mulhi_epu16(numerator, d.reciprocal);
    const __m256i remainder = _mm256_sub_epi16(numerator, _mm256_mullo_epi16(q, d.cells));
    return _mm256_sub_epi16(q, _mm256_cmpgt_epi16(remainder, d.cellsLess1));
}

// Up to this many columns, summing sixteen windows afresh from their columns is faster than moving
// them (as measured on 3840 x 2160 frames): the loads cost less than the moving window's adds.
constexpr int kWidestSummed = 12;

KXIPP_AVX2 __m256i Summed(const uint16_t* columns, int maskWidth) {
    __m256i window = Load(columns);
    for (int k = 1; k < maskWidth; ++k) window = _mm256_add_epi16(window, Load(columns + kPixel * k));
    return window;
}

// The windows of sixteen sums move right four pixels at a time: they gain the four pixels after
// them and lose their first four.
KXIPP_AVX2 void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    const std::ptrdiff_t bulk = n - n % kStep;
    if (bulk > 0) {
        const Divide divide = DivideBy(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        // The pack interleaves the halves of its two arguments; the permutation puts them back in order.
        const auto store = [&](std::ptrdiff_t i, __m256i first, __m256i second) KXIPP_AVX2 {
            const __m256i packed = _mm256_packus_epi16(Quotients(divide, first), Quotients(divide, second));
            Store(out + i, _mm256_permute4x64_epi64(packed, 0xD8));
        };
        if (maskWidth <= kWidestSummed) {
            for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
                store(i, Summed(columns + i, maskWidth), Summed(columns + i + 16, maskWidth));
            }
        } else {
            __m256i window = Summed(columns, maskWidth);
            for (std::ptrdiff_t i = 0;; i += kStep) {
                const __m256i next = _mm256_sub_epi16(_mm256_add_epi16(window, FourPixels(columns + i + reach)),
                                                      FourPixels(columns + i));
                store(i, window, next);
                if (i + kStep == bulk) break;
                window = _mm256_sub_epi16(_mm256_add_epi16(next, FourPixels(columns + i + 16 + reach)),
                                          FourPixels(columns + i + 16));
            }
        }
    }
    kScalarBoxRows.means(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

// The column sums of two pixels from p in 32-bit lanes, and of the two pixels after them.
KXIPP_AVX2 __m256i TwoWide(const uint16_t* p) { return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))); }
KXIPP_AVX2 __m256i TwoPixelsWide(const uint16_t* p) { return _mm256_add_epi32(TwoWide(p), TwoWide(p + kPixel)); }

KXIPP_AVX2 Divide WideDivideBy(const BoxDivisor& d) {
    return {_mm256_set1_epi32(static_cast<int>(d.half)), _mm256_set1_epi32(static_cast<int>(d.cells)),
            _mm256_set1_epi32(static_cast<int>(d.cells - 1)), _mm256_set1_epi32(static_cast<int>(d.reciprocal32))};
}

// The even lanes' products, and the odd lanes' moved down to them, give the high halves. Remainders
// stay below 2 cells, within the signed compare's range.
KXIPP_AVX2 __m256i WideQuotients(const Divide& d, __m256i sums) {
    const __m256i numerator = _mm256_add_epi32(sums, d.half);
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(numerator, d.reciprocal), 32);
    const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(numerator, 32), d.reciprocal);
    const __m256i q = _mm256_blend_epi32(even, odd, 0xAA);
    const __m256i remainder = _mm256_sub_epi32(numerator, _mm256_mullo_epi32(q, d.cells));
    return _mm256_sub_epi32(q, _mm256_cmpgt_epi32(remainder, d.cellsLess1));
}

// The windows of two pixels' sums move right two pixels at a time, in 32 bits.
KXIPP_AVX2 void WideMeans(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth,
                          const BoxDivisor& divisor) {
    const std::ptrdiff_t bulk = n - n % kStep;
    if (bulk > 0) {
        const Divide divide = WideDivideBy(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        // The packs leave the pixels in the order 0 2 4 6 1 3 5 7.
        const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
        __m256i window = _mm256_setzero_si256();
        for (int k = 0; k < maskWidth; ++k) window = _mm256_add_epi32(window, TwoWide(columns + kPixel * k));
        for (std::ptrdiff_t i = 0;; i += kStep) {
            __m256i q[4];
            for (int p = 0; p < 4; ++p) {
                if (p > 0) {
                    const uint16_t* leaving = columns + i + 2 * kPixel * (p - 1);
                    window = _mm256_sub_epi32(_mm256_add_epi32(window, TwoPixelsWide(leaving + reach)),
                                              TwoPixelsWide(leaving));
                }
                q[p] = WideQuotients(divide, window);
            }
            const __m256i packed =
                _mm256_packus_epi16(_mm256_packs_epi32(q[0], q[1]), _mm256_packs_epi32(q[2], q[3]));
            Store(out + i, _mm256_permutevar8x32_epi32(packed, order));
            if (i + kStep == bulk) break;
            const uint16_t* leaving = columns + i + 6 * kPixel;
            window = _mm256_sub_epi32(_mm256_add_epi32(window, TwoPixelsWide(leaving + reach)), TwoPixelsWide(leaving));
        }
    }
    kScalarBoxRows.wideMeans(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

}  // namespace

const BoxRows kAvx2BoxRows{AddRow, SlideRow, Means, WideMeans};

}  // namespace kxipp
