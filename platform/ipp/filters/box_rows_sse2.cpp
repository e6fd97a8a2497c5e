// The SSE2 box row passes, 16 bytes a step.
#include "filters/box_rows.h"

#include <emmintrin.h>

namespace kxipp {

namespace {

constexpr std::ptrdiff_t kStep = 16;
constexpr std::ptrdiff_t kPixel = 4;

__m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

void AddRow(uint16_t* columns, const Ipp8u* row, std::ptrdiff_t n) {
    const __m128i zero = _mm_setzero_si128();
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        const __m128i v = Load(row + i);
        Store(columns + i, _mm_add_epi16(Load(columns + i), _mm_unpacklo_epi8(v, zero)));
        Store(columns + i + 8, _mm_add_epi16(Load(columns + i + 8), _mm_unpackhi_epi8(v, zero)));
    }
    kScalarBoxRows.addRow(columns + bulk, row + bulk, n - bulk);
}

void SlideRow(uint16_t* columns, const Ipp8u* entering, const Ipp8u* leaving, std::ptrdiff_t n) {
    const __m128i zero = _mm_setzero_si128();
    const std::ptrdiff_t bulk = n - n % kStep;
    for (std::ptrdiff_t i = 0; i < bulk; i += kStep) {
        const __m128i in = Load(entering + i), out = Load(leaving + i);
        const __m128i low = _mm_sub_epi16(_mm_unpacklo_epi8(in, zero), _mm_unpacklo_epi8(out, zero));
        const __m128i high = _mm_sub_epi16(_mm_unpackhi_epi8(in, zero), _mm_unpackhi_epi8(out, zero));
        Store(columns + i, _mm_add_epi16(Load(columns + i), low));
        Store(columns + i + 8, _mm_add_epi16(Load(columns + i + 8), high));
    }
    kScalarBoxRows.slideRow(columns + bulk, entering + bulk, leaving + bulk, n - bulk);
}

// The column sums of two pixels from p, and of the two pixels after them.
__m128i TwoPixels(const uint16_t* p) { return _mm_add_epi16(Load(p), Load(p + kPixel)); }

struct Divide {
    __m128i half, cells, cellsLess1, reciprocal;
    explicit Divide(const BoxDivisor& d)
        : half(_mm_set1_epi16(static_cast<short>(d.half))),
          cells(_mm_set1_epi16(static_cast<short>(d.cells))),
          cellsLess1(_mm_set1_epi16(static_cast<short>(d.cells - 1))),
          reciprocal(_mm_set1_epi16(static_cast<short>(d.reciprocal16))) {}
    // Remainders stay below 2 cells, within the signed compare's range.
    __m128i operator()(__m128i sums) const {
        const __m128i numerator = _mm_add_epi16(sums, half);
        const __m128i q = _mm_mulhi_epu16(numerator, reciprocal);
        const __m128i remainder = _mm_sub_epi16(numerator, _mm_mullo_epi16(q, cells));
        return _mm_sub_epi16(q, _mm_cmpgt_epi16(remainder, cellsLess1));
    }
};

// The windows of eight sums move right two pixels at a time: they gain the two pixels after them
// and lose their first two.
void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    const std::ptrdiff_t bulk = n - n % kStep;
    if (bulk > 0) {
        const Divide divide(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        __m128i window = _mm_setzero_si128();
        for (int k = 0; k < maskWidth; ++k) window = _mm_add_epi16(window, Load(columns + kPixel * k));
        for (std::ptrdiff_t i = 0;; i += kStep) {
            const __m128i next =
                _mm_sub_epi16(_mm_add_epi16(window, TwoPixels(columns + i + reach)), TwoPixels(columns + i));
            Store(out + i, _mm_packus_epi16(divide(window), divide(next)));
            if (i + kStep == bulk) break;
            window = _mm_sub_epi16(_mm_add_epi16(next, TwoPixels(columns + i + 8 + reach)), TwoPixels(columns + i + 8));
        }
    }
    kScalarBoxRows.means(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

// The four column sums of the pixel at p, in 32-bit lanes.
__m128i OnePixel(const uint16_t* p) {
    return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
}

struct WideDivide {
    __m128i half, cells, cellsLess1, reciprocal;
    explicit WideDivide(const BoxDivisor& d)
        : half(_mm_set1_epi32(static_cast<int>(d.half))),
          cells(_mm_set1_epi32(static_cast<int>(d.cells))),
          cellsLess1(_mm_set1_epi32(static_cast<int>(d.cells - 1))),
          reciprocal(_mm_set1_epi32(static_cast<int>(d.reciprocal32))) {}
    // The high halves of the products of the lanes with m, and their low halves: SSE2 multiplies
    // the even lanes only, so the odd ones are moved down to them and back.
    static __m128i High(__m128i a, __m128i m) {
        const __m128i odd = _mm_set_epi32(-1, 0, -1, 0);
        return _mm_or_si128(_mm_srli_epi64(_mm_mul_epu32(a, m), 32),
                            _mm_and_si128(_mm_mul_epu32(_mm_srli_epi64(a, 32), m), odd));
    }
    static __m128i Low(__m128i a, __m128i m) {
        const __m128i even = _mm_set_epi32(0, -1, 0, -1);
        return _mm_or_si128(_mm_and_si128(_mm_mul_epu32(a, m), even),
                            _mm_slli_epi64(_mm_mul_epu32(_mm_srli_epi64(a, 32), m), 32));
    }
    // Remainders stay below 2 cells, within the signed compare's range.
    __m128i operator()(__m128i sums) const {
        const __m128i numerator = _mm_add_epi32(sums, half);
        const __m128i q = High(numerator, reciprocal);
        const __m128i remainder = _mm_sub_epi32(numerator, Low(q, cells));
        return _mm_sub_epi32(q, _mm_cmpgt_epi32(remainder, cellsLess1));
    }
};

// The windows of one pixel's four sums move right a pixel at a time, in 32 bits.
void WideMeans(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    const std::ptrdiff_t bulk = n - n % kStep;
    if (bulk > 0) {
        const WideDivide divide(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        __m128i window = _mm_setzero_si128();
        for (int k = 0; k < maskWidth; ++k) window = _mm_add_epi32(window, OnePixel(columns + kPixel * k));
        for (std::ptrdiff_t i = 0;; i += kStep) {
            __m128i q[4];
            for (int p = 0; p < 4; ++p) {
                if (p > 0) {
                    const uint16_t* leaving = columns + i + kPixel * (p - 1);
                    window = _mm_sub_epi32(_mm_add_epi32(window, OnePixel(leaving + reach)), OnePixel(leaving));
                }
                q[p] = divide(window);
            }
            Store(out + i, _mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3])));
            if (i + kStep == bulk) break;
            const uint16_t* leaving = columns + i + 3 * kPixel;
            window = _mm_sub_epi32(_mm_add_epi32(window, OnePixel(leaving + reach)), OnePixel(leaving));
        }
    }
    kScalarBoxRows.wideMeans(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

}  // namespace

const BoxRows kSse2BoxRows{AddRow, SlideRow, Means, WideMeans};

}  // namespace kxipp
