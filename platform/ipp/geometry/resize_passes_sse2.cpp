// The SSE2 resampling passes.
#include "geometry/resize_fixed_point.h"
#include "geometry/resize_pass_forms.h"

#include <emmintrin.h>

namespace kxipp {

namespace {

__m128i WeightPair(const int16_t* weights, int k) { return _mm_set1_epi32(WeightPairBits(weights, k)); }

template <typename Out>
__m128i Scale(__m128i sum) {
    return _mm_srai_epi32(sum, kShift<Out>);
}

// Two vectors of four sums as eight output samples (in the low half for 8-bit samples).
__m128i Narrow8(__m128i a, __m128i b, int16_t*) { return _mm_packs_epi32(Scale<int16_t>(a), Scale<int16_t>(b)); }
__m128i Narrow8(__m128i a, __m128i b, uint8_t*) {
    const __m128i words = _mm_packs_epi32(Scale<uint8_t>(a), Scale<uint8_t>(b));
    return _mm_packus_epi16(words, words);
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

void Store16(int16_t* p, const __m128i (&sum)[4]) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), Narrow8(sum[0], sum[1], p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), Narrow8(sum[2], sum[3], p));
}
void Store16(uint8_t* p, const __m128i (&sum)[4]) {
    const __m128i low = _mm_packs_epi32(Scale<uint8_t>(sum[0]), Scale<uint8_t>(sum[1]));
    const __m128i high = _mm_packs_epi32(Scale<uint8_t>(sum[2]), Scale<uint8_t>(sum[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
}

// Rows are taken two at a time: their samples interleaved, one multiply-add gives both products.
template <typename In, typename Out>
void Blend(const In* const* rows, const int16_t* weights, int rowCount, Out* dst, int n) {
    const int bulk = n & ~15;
    const __m128i rounding = _mm_set1_epi32(kRounding<Out>);
    for (int i = 0; i < bulk; i += 16) {
        __m128i sum[4] = {rounding, rounding, rounding, rounding};
        for (int k = 0; k < rowCount; k += 2) {
            __m128i a0, a1, b0, b1;
            Load16(rows[k] + i, a0, a1);
            Load16(rows[k + 1] + i, b0, b1);
            const __m128i w = WeightPair(weights, k);
            sum[0] = _mm_add_epi32(sum[0], _mm_madd_epi16(_mm_unpacklo_epi16(a0, b0), w));
            sum[1] = _mm_add_epi32(sum[1], _mm_madd_epi16(_mm_unpackhi_epi16(a0, b0), w));
            sum[2] = _mm_add_epi32(sum[2], _mm_madd_epi16(_mm_unpacklo_epi16(a1, b1), w));
            sum[3] = _mm_add_epi32(sum[3], _mm_madd_epi16(_mm_unpackhi_epi16(a1, b1), w));
        }
        Store16(dst + i, sum);
    }
    BlendRowsScalar(rows, weights, rowCount, dst, bulk, n);
}

// Pixels x and x + 1 as 16-bit lanes b0 g0 r0 a0 b1 g1 r1 a1; with one = true only pixel x,
// the other lanes zero (so nothing past the last tap is read).
template <bool one>
__m128i LoadPixels(const uint8_t* p) {
    __m128i v;
    if constexpr (one) {
        int32_t pixel;
        std::memcpy(&pixel, p, 4);
        v = _mm_cvtsi32_si128(pixel);
    } else {
        v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    }
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
template <bool one>
__m128i LoadPixels(const int16_t* p) {
    if constexpr (one) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Weighted sum of one output's taps, per channel, starting from the rounding term.
template <bool oddTaps, typename Out, typename In>
__m128i SumTaps(const In* p, const int16_t* weights, int taps) {
    __m128i sum = _mm_set1_epi32(kRounding<Out>);
    int k = 0;
    const auto add = [&](__m128i v) {
        const __m128i paired = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));  // b0 b1 g0 g1 r0 r1 a0 a1
        sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, WeightPair(weights, k)));
    };
    for (; k + 1 < taps; k += 2) add(LoadPixels<false>(p + 4 * k));
    if constexpr (oddTaps) add(LoadPixels<true>(p + 4 * k));
    return sum;
}

void StorePixels(int16_t* p, __m128i v, int pixels) {
    if (pixels == 2) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
    }
}
void StorePixels(uint8_t* p, __m128i v, int pixels) {
    if (pixels == 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
    } else {
        const int32_t bytes = _mm_cvtsi128_si32(v);
        std::memcpy(p, &bytes, 4);
    }
}

// Outputs are made two at a time, so their sums share one narrowing and one store.
template <bool oddTaps, typename In, typename Out>
void ResampleRowTaps(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    const auto tapsOf = [&](int x) { return src + static_cast<std::ptrdiff_t>(filter.start[x] - origin) * 4; };
    int x = 0;
    for (; x + 1 < filter.count; x += 2) {
        const __m128i a = SumTaps<oddTaps, Out>(tapsOf(x), filter.WeightsOf(x), filter.taps);
        const __m128i b = SumTaps<oddTaps, Out>(tapsOf(x + 1), filter.WeightsOf(x + 1), filter.taps);
        StorePixels(dst + 4 * x, Narrow8(a, b, dst), 2);
    }
    if (x < filter.count) {
        const __m128i a = SumTaps<oddTaps, Out>(tapsOf(x), filter.WeightsOf(x), filter.taps);
        StorePixels(dst + 4 * x, Narrow8(a, a, dst), 1);
    }
}

template <typename In, typename Out>
void Resample(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    if (filter.taps % 2) {
        ResampleRowTaps<true>(src, origin, filter, dst);
    } else {
        ResampleRowTaps<false>(src, origin, filter, dst);
    }
}

}  // namespace

const ResizePasses kSse2ResizePasses{Resample, Resample, Blend, Blend};

}  // namespace kxipp
