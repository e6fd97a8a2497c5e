// The AVX2 resampling passes.
#include <kxipp/cpu.h>

#include "geometry/resize_fixed_point.h"
#include "geometry/resize_pass_forms.h"

#include <immintrin.h>

namespace kxipp {

namespace {

// ---- vertical pass: 16 samples per step ----

// 16 samples as 16 signed 16-bit lanes, in order.
KXIPP_AVX2 __m256i Load16(const uint8_t* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
KXIPP_AVX2 __m256i Load16(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// Sums of samples 0-3 and 8-11 (low) and 4-7 and 12-15 (high), as the in-lane unpacks leave them;
// packing them back restores the order.
KXIPP_AVX2 void Store16(int16_t* p, __m256i low, __m256i high) {
    constexpr int shift = kShift<int16_t>;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p),
                        _mm256_packs_epi32(_mm256_srai_epi32(low, shift), _mm256_srai_epi32(high, shift)));
}
KXIPP_AVX2 void Store16(uint8_t* p, __m256i low, __m256i high) {
    constexpr int shift = kShift<uint8_t>;
    const __m256i words = _mm256_packs_epi32(_mm256_srai_epi32(low, shift), _mm256_srai_epi32(high, shift));
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(bytes));
}

// rowCount is fixed for the commonest case, two rows (enlarging), so that loop disappears.
template <int fixedRows, typename In, typename Out>
KXIPP_AVX2 void BlendFixed(const In* const* rows, const int16_t* weights, int rowCount, Out* dst, int bulk) {
    const int count = fixedRows ? fixedRows : rowCount;
    const __m256i rounding = _mm256_set1_epi32(kRounding<Out>);
    for (int i = 0; i < bulk; i += 16) {
        __m256i low = rounding, high = rounding;
        for (int k = 0; k < count; k += 2) {
            const __m256i a = Load16(rows[k] + i);
            const __m256i b = Load16(rows[k + 1] + i);
            const __m256i w = _mm256_set1_epi32(WeightPairBits(weights, k));
            low = _mm256_add_epi32(low, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), w));
            high = _mm256_add_epi32(high, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), w));
        }
        Store16(dst + i, low, high);
    }
}

template <typename In, typename Out>
KXIPP_AVX2 void Blend(const In* const* rows, const int16_t* weights, int rowCount, Out* dst, int n) {
    const int bulk = n & ~15;
    if (rowCount == 2) {
        BlendFixed<2>(rows, weights, rowCount, dst, bulk);
    } else {
        BlendFixed<0>(rows, weights, rowCount, dst, bulk);
    }
    BlendRowsScalar(rows, weights, rowCount, dst, bulk, n);
}

// ---- horizontal pass: two outputs per 256-bit vector, one per 128-bit lane ----

// Taps k and k + 1 of one output (only tap k when one is set: nothing past the last tap is read).
KXIPP_AVX2 __m128i LoadTapPair(const uint8_t* p, bool one) {
    if (one) {
        int32_t pixel;
        std::memcpy(&pixel, p, 4);
        return _mm_cvtsi32_si128(pixel);
    }
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
KXIPP_AVX2 __m128i LoadTapPair(const int16_t* p, bool one) {
    return one ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))
               : _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Byte shuffle from b0 g0 r0 a0 b1 g1 r1 a1 to the 16-bit lanes b0 b1 g0 g1 r0 r1 a0 a1.
KXIPP_AVX2 __m256i PairShuffle(const uint8_t*) {
    return _mm256_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1,  //
                            0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
}
KXIPP_AVX2 __m256i PairShuffle(const int16_t*) {
    return _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15,  //
                            0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
}

// The filter's arrays as plain pointers, so the loops keep them in registers.
struct FilterView {
    const int* start;
    int origin;  // pixel index of the first pixel of the row handed over
    const int16_t* weights;
    int stride;
    int taps;
    int count;
};

// Per-channel sums of outputs x (low lane) and y (high lane), from the rounding term, scaled.
// fixedTaps, when not 0, is the tap count known at compile time.
template <int fixedTaps, typename In, typename Out>
KXIPP_AVX2 inline __attribute__((always_inline)) __m256i SumTwo(const In* src, const FilterView& f, int x, int y) {
    const int taps = fixedTaps ? fixedTaps : f.taps;
    const In* px = src + static_cast<std::ptrdiff_t>(f.start[x] - f.origin) * 4;
    const In* py = src + static_cast<std::ptrdiff_t>(f.start[y] - f.origin) * 4;
    const int16_t* wx = f.weights + static_cast<std::ptrdiff_t>(x) * f.stride;
    const int16_t* wy = f.weights + static_cast<std::ptrdiff_t>(y) * f.stride;
    const __m256i shuffle = PairShuffle(src);
    __m256i sum = _mm256_set1_epi32(kRounding<Out>);
    for (int k = 0; k < taps; k += 2) {
        const bool one = k + 1 == taps;
        const __m256i pair = _mm256_inserti128_si256(_mm256_castsi128_si256(LoadTapPair(px + 4 * k, one)),
                                                     LoadTapPair(py + 4 * k, one), 1);
        const __m256i w =
            _mm256_set_m128i(_mm_set1_epi32(WeightPairBits(wy, k)), _mm_set1_epi32(WeightPairBits(wx, k)));
        sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_shuffle_epi8(pair, shuffle), w));
    }
    return _mm256_srai_epi32(sum, kShift<Out>);
}

// Four outputs from the scaled sums of outputs 0, 1 (a) and 2, 3 (b), in order.
KXIPP_AVX2 void StoreFour(int16_t* p, __m256i a, __m256i b) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8));
}
KXIPP_AVX2 void StoreFour(uint8_t* p, __m256i a, __m256i b) {
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8);
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(bytes));
}
// One output from the low lane.
KXIPP_AVX2 void StoreOne(int16_t* p, __m256i a) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(_mm256_packs_epi32(a, a)));
}
KXIPP_AVX2 void StoreOne(uint8_t* p, __m256i a) {
    const __m128i words = _mm256_castsi256_si128(_mm256_packs_epi32(a, a));
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(p, &bytes, 4);
}

template <int fixedTaps, typename In, typename Out>
KXIPP_AVX2 void ResampleFixed(const In* src, const FilterView& f, Out* dst) {
    int x = 0;
    for (; x + 3 < f.count; x += 4) {
        StoreFour(dst + 4 * x, SumTwo<fixedTaps, In, Out>(src, f, x, x + 1),
                  SumTwo<fixedTaps, In, Out>(src, f, x + 2, x + 3));
    }
    for (; x < f.count; ++x) StoreOne(dst + 4 * x, SumTwo<fixedTaps, In, Out>(src, f, x, x));
}

// src holds the row from pixel index origin.
template <typename In, typename Out>
KXIPP_AVX2 void Resample(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    const FilterView f{filter.start.data(), origin, filter.weights.data(), filter.stride, filter.taps, filter.count};
    if (f.taps == 2) {
        ResampleFixed<2>(src, f, dst);
    } else {
        ResampleFixed<0>(src, f, dst);
    }
}

}  // namespace

const ResizePasses kAvx2ResizePasses{Resample, Resample, Blend, Blend};

}  // namespace kxipp
