// The box blur's row steps in AVX2: four columns and four output pixels at a time.
#include <kxipp/cpu.h>

#include "pcl/box_blur_lanes.h"
#include "pcl/box_blur_rows.h"
#include "pcl/box_blur_scalar.h"

#include <immintrin.h>

namespace rastrelle::box_rows {

namespace {

KXIPP_AVX2 __m256i LoadWide(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

KXIPP_AVX2 void StoreWide(int32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Two pixels' interleaved entering and leaving bytes: the change of their eight sums.
KXIPP_AVX2 __m256i WeightedChanges(__m128i pairs) {
    const __m256i lanes = _mm256_cvtepu8_epi16(pairs);
    const __m256i weights = _mm256_shuffle_epi32(lanes, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i signs = _mm256_setr_epi16(1, -1, 1, -1, 1, -1, 0, 0, 1, -1, 1, -1, 1, -1, 0, 0);
    const __m256i weightPair = _mm256_setr_epi16(0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, 0, 1, -1);
    return _mm256_madd_epi16(lanes, _mm256_add_epi16(_mm256_mullo_epi16(weights, signs), weightPair));
}

KXIPP_AVX2 void UpdateColumnsAvx2(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    int c = 0;
    for (; c + 4 <= count; c += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(enter + 4 * c));
        const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(leave + 4 * c));
        int32_t* lanes = sums + 4 * c;
        StoreWide(lanes, _mm256_add_epi32(LoadWide(lanes), WeightedChanges(_mm_unpacklo_epi8(in, out))));
        StoreWide(lanes + 8, _mm256_add_epi32(LoadWide(lanes + 8), WeightedChanges(_mm_unpackhi_epi8(in, out))));
    }
    UpdateColumnsScalar(sums + 4 * c, enter + 4 * c, leave + 4 * c, count - c);
}

// The division of two windows at once, as WindowDivision does it for one.
struct WideDivision {
    __m256i area;
    __m256i colours;

    KXIPP_AVX2 explicit WideDivision(int n)
        : area(_mm256_setr_epi32(0, 0, 0, n * n, 0, 0, 0, n * n)),
          colours(_mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0)) {}

    KXIPP_AVX2 __m256i Quotients(__m256i windows) const {
        const __m256i weights = _mm256_shuffle_epi32(windows, _MM_SHUFFLE(3, 3, 3, 3));
        const __m256i divisors = _mm256_or_si256(_mm256_and_si256(weights, colours), area);
        const __m256 estimate =
            _mm256_mul_ps(_mm256_cvtepi32_ps(windows), _mm256_rcp_ps(_mm256_cvtepi32_ps(divisors)));
        __m256i q = _mm256_cvttps_epi32(estimate);
        const __m256i rest = _mm256_sub_epi32(windows, _mm256_mullo_epi32(q, divisors));
        q = _mm256_add_epi32(q, _mm256_srai_epi32(rest, 31));
        q = _mm256_sub_epi32(q, _mm256_cmpgt_epi32(rest, _mm256_sub_epi32(divisors, _mm256_set1_epi32(1))));
        return _mm256_andnot_si256(_mm256_cmpeq_epi32(divisors, _mm256_setzero_si256()), q);
    }

    KXIPP_AVX2 __m256i Ramp(__m256i q) const {
        const __m256i ramped = _mm256_and_si256(_mm256_sub_epi32(_mm256_add_epi32(q, q), _mm256_set1_epi32(256)),
                                                _mm256_cmpgt_epi32(q, _mm256_set1_epi32(127)));
        return _mm256_or_si256(_mm256_and_si256(q, colours), _mm256_andnot_si256(colours, ramped));
    }
};

// Four pixels' quotients, two to a register, as 16 bytes in pixel order.
KXIPP_AVX2 void StoreFourPixels(__m256i first, __m256i second, uint8_t* out) {
    const __m256i words = _mm256_packs_epi32(first, second);  // pixels 0, 2 | 1, 3
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const __m128i low = _mm256_castsi256_si128(bytes);
    const __m128i high = _mm256_extracti128_si256(bytes, 1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(low, high));
}

template <BoxAlpha Alpha>
KXIPP_AVX2 void WriteRowOf(const int32_t* sums, int n, int width, uint8_t* out) {
    const WideDivision wide(n);
    const WindowDivision division(n);
    __m128i window = FirstWindow(sums, n);
    const auto next = [&](int x) {
        window = _mm_add_epi32(window, _mm_sub_epi32(LoadSums(sums + 4 * (x + n - 1)), LoadSums(sums + 4 * (x - 1))));
        return window;
    };
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i w0 = next(x), w1 = next(x + 1), w2 = next(x + 2), w3 = next(x + 3);
        __m256i first = wide.Quotients(_mm256_inserti128_si256(_mm256_castsi128_si256(w0), w1, 1));
        __m256i second = wide.Quotients(_mm256_inserti128_si256(_mm256_castsi128_si256(w2), w3, 1));
        if constexpr (Alpha == BoxAlpha::kShadowRamp) {
            first = wide.Ramp(first);
            second = wide.Ramp(second);
        }
        StoreFourPixels(first, second, out + 4 * x);
    }
    for (; x < width; ++x)
        window = StepPixel<Alpha>(window, sums + 4 * (x + n - 1), sums + 4 * (x - 1), division, out + 4 * x);
}

KXIPP_AVX2 void WriteRowAvx2(const int32_t* sums, int n, int width, BoxAlpha alpha, uint8_t* out) {
    if (alpha == BoxAlpha::kMean)
        WriteRowOf<BoxAlpha::kMean>(sums, n, width, out);
    else
        WriteRowOf<BoxAlpha::kShadowRamp>(sums, n, width, out);
}

}  // namespace

const BoxRowKernels kAvx2{UpdateColumnsAvx2, WriteRowAvx2};

}  // namespace rastrelle::box_rows
