#include "resample_passes.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kxipp {

namespace {

// Right shift, with its rounding term, that brings a weighted sum into the output's scale.
template <typename Out>
constexpr int kShift = std::is_same_v<Out, int16_t> ? kWeightBits - kIntermediateBits
                                                    : kWeightBits + kIntermediateBits;
template <typename Out>
constexpr int32_t kRounding = int32_t{1} << (kShift<Out> - 1);

template <typename Out>
Out Narrow(int32_t sum) {
    return static_cast<Out>((sum + kRounding<Out>) >> kShift<Out>);
}

template <typename In, typename Out>
void BlendRowsScalar(const In* const* rows, const int16_t* weights, int taps, Out* dst, int begin, int n) {
    for (int i = begin; i < n; ++i) {
        int32_t sum = 0;
        for (int k = 0; k < taps; ++k) sum += int32_t{weights[k]} * rows[k][i];
        dst[i] = Narrow<Out>(sum);
    }
}

#if defined(__SSE2__)

// Two neighbouring weights as the pair that _mm_madd_epi16 multiplies interleaved samples by.
__m128i WeightPair(const int16_t* weights, int k, int taps) {
    const int32_t low = static_cast<uint16_t>(weights[k]);
    const int32_t high = k + 1 < taps ? static_cast<uint16_t>(weights[k + 1]) : 0;
    return _mm_set1_epi32(low | (high << 16));
}

// 16 samples widened to two vectors of 8 signed 16-bit lanes.
void Load16(const uint8_t* p, __m128i& low, __m128i& high) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    low = _mm_unpacklo_epi8(v, _mm_setzero_si128());
    high = _mm_unpackhi_epi8(v, _mm_setzero_si128());
}
void Load16(const int16_t* p, __m128i& low, __m128i& high) {
    low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
}

template <typename Out>
__m128i Scale(__m128i sum) {
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(kRounding<Out>)), kShift<Out>);
}

void Store16(int16_t* p, const __m128i (&sum)[4]) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packs_epi32(Scale<int16_t>(sum[0]), Scale<int16_t>(sum[1])));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), _mm_packs_epi32(Scale<int16_t>(sum[2]), Scale<int16_t>(sum[3])));
}
void Store16(uint8_t* p, const __m128i (&sum)[4]) {
    const __m128i low = _mm_packs_epi32(Scale<uint8_t>(sum[0]), Scale<uint8_t>(sum[1]));
    const __m128i high = _mm_packs_epi32(Scale<uint8_t>(sum[2]), Scale<uint8_t>(sum[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
}

// Rows are taken two at a time: their samples interleaved, one multiply-add gives both products.
template <typename In, typename Out>
void BlendRowsSimd(const In* const* rows, const int16_t* weights, int taps, Out* dst, int n) {
    const int bulk = n & ~15;
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < bulk; i += 16) {
        __m128i sum[4] = {zero, zero, zero, zero};
        for (int k = 0; k < taps; k += 2) {
            __m128i a0, a1, b0 = zero, b1 = zero;
            Load16(rows[k] + i, a0, a1);
            if (k + 1 < taps) Load16(rows[k + 1] + i, b0, b1);
            const __m128i w = WeightPair(weights, k, taps);
            sum[0] = _mm_add_epi32(sum[0], _mm_madd_epi16(_mm_unpacklo_epi16(a0, b0), w));
            sum[1] = _mm_add_epi32(sum[1], _mm_madd_epi16(_mm_unpackhi_epi16(a0, b0), w));
            sum[2] = _mm_add_epi32(sum[2], _mm_madd_epi16(_mm_unpacklo_epi16(a1, b1), w));
            sum[3] = _mm_add_epi32(sum[3], _mm_madd_epi16(_mm_unpackhi_epi16(a1, b1), w));
        }
        Store16(dst + i, sum);
    }
    BlendRowsScalar(rows, weights, taps, dst, bulk, n);
}

// One or two neighbouring pixels as 16-bit lanes b0 g0 r0 a0 b1 g1 r1 a1 (the second pixel zero
// when only one is read).
__m128i LoadPixels(const uint8_t* p, bool two) {
    __m128i v;
    if (two) {
        v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    } else {
        int32_t one;
        std::memcpy(&one, p, 4);
        v = _mm_cvtsi32_si128(one);
    }
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
__m128i LoadPixels(const int16_t* p, bool two) {
    return two ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p))
               : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

void StorePixel(int16_t* p, __m128i sum) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packs_epi32(Scale<int16_t>(sum), sum));
}
void StorePixel(uint8_t* p, __m128i sum) {
    const __m128i words = _mm_packs_epi32(Scale<uint8_t>(sum), sum);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(p, &bytes, 4);
}

template <typename In, typename Out>
void ResampleRowImpl(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    const int taps = filter.taps;
    for (int x = 0; x < filter.count; ++x) {
        const In* p = src + static_cast<std::ptrdiff_t>(filter.start[x] - origin) * 4;
        const int16_t* weights = filter.WeightsOf(x);
        __m128i sum = _mm_setzero_si128();
        for (int k = 0; k < taps; k += 2) {
            const __m128i v = LoadPixels(p + 4 * k, k + 1 < taps);
            const __m128i paired = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));  // b0 b1 g0 g1 r0 r1 a0 a1
            sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, WeightPair(weights, k, taps)));
        }
        StorePixel(dst + 4 * x, sum);
    }
}

template <typename In, typename Out>
void BlendRowsImpl(const In* const* rows, const int16_t* weights, int taps, Out* dst, int n) {
    BlendRowsSimd(rows, weights, taps, dst, n);
}

#else

template <typename In, typename Out>
void ResampleRowImpl(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    for (int x = 0; x < filter.count; ++x) {
        const In* p = src + static_cast<std::ptrdiff_t>(filter.start[x] - origin) * 4;
        const int16_t* weights = filter.WeightsOf(x);
        for (int c = 0; c < 4; ++c) {
            int32_t sum = 0;
            for (int k = 0; k < filter.taps; ++k) sum += int32_t{weights[k]} * p[4 * k + c];
            dst[4 * x + c] = Narrow<Out>(sum);
        }
    }
}

template <typename In, typename Out>
void BlendRowsImpl(const In* const* rows, const int16_t* weights, int taps, Out* dst, int n) {
    BlendRowsScalar(rows, weights, taps, dst, 0, n);
}

#endif

}  // namespace

void ResampleRow(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst) {
    ResampleRowImpl(src, origin, filter, dst);
}
void ResampleRow(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst) {
    ResampleRowImpl(src, origin, filter, dst);
}
void BlendRows(const uint8_t* const* rows, const int16_t* weights, int taps, int16_t* dst, int n) {
    BlendRowsImpl(rows, weights, taps, dst, n);
}
void BlendRows(const int16_t* const* rows, const int16_t* weights, int taps, uint8_t* dst, int n) {
    BlendRowsImpl(rows, weights, taps, dst, n);
}

}  // namespace kxipp
