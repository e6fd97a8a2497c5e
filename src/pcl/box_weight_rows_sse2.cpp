// The box blur's steps for the weights alone in SSE2: four columns and four pixels at a time.
#include "pcl/box_blur_rows.h"
#include "pcl/box_blur_scalar.h"

#include <emmintrin.h>

namespace rastrelle::box_rows {

namespace {

__m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

void UpdateWeightsSse2(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    int c = 0;
    for (; c + 4 <= count; c += 4) {
        const __m128i change = _mm_sub_epi32(_mm_srli_epi32(Load(enter + 4 * c), 24), _mm_srli_epi32(Load(leave + 4 * c), 24));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + c), _mm_add_epi32(Load(sums + c), change));
    }
    UpdateWeightsScalar(sums + c, enter + 4 * c, leave + 4 * c, count - c);
}

// Windows of four pixels from the running window before them: the changes summed in prefix.
__m128i NextWindows(__m128i& last, const int32_t* sums, int x, int n) {
    __m128i change = _mm_sub_epi32(Load(sums + x + n - 1), Load(sums + x - 1));
    change = _mm_add_epi32(change, _mm_slli_si128(change, 4));
    change = _mm_add_epi32(change, _mm_slli_si128(change, 8));
    const __m128i windows = _mm_add_epi32(change, last);
    last = _mm_shuffle_epi32(windows, _MM_SHUFFLE(3, 3, 3, 3));
    return windows;
}

// Windows below 2^24 are exact as floats, as are quotient times area: the estimate from the
// rounded reciprocal is off by at most one, and the remainder corrects it.
void WriteMeansSse2(const int32_t* sums, int n, int width, uint8_t* out) {
    const int area = n * n;
    const __m128 reciprocal = _mm_set1_ps(1.0f / static_cast<float>(area));
    const __m128i areas = _mm_set1_epi32(area);  // area < 2^15: a 16-bit factor for madd
    const __m128i lastArea = _mm_set1_epi32(area - 1);
    int32_t first = 0;
    for (int c = 0; c < n - 1; ++c) first += sums[c];
    __m128i last = _mm_set1_epi32(first);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i windows = NextWindows(last, sums, x, n);
        __m128i q = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(windows), reciprocal));
        const __m128i rest = _mm_sub_epi32(windows, _mm_madd_epi16(q, areas));
        q = _mm_add_epi32(q, _mm_srai_epi32(rest, 31));
        q = _mm_sub_epi32(q, _mm_cmpgt_epi32(rest, lastArea));
        const __m128i words = _mm_packs_epi32(q, q);
        const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        __builtin_memcpy(out + x, &bytes, 4);
    }
    int32_t window = _mm_cvtsi128_si32(last);
    for (; x < width; ++x) {
        window += sums[x + n - 1] - sums[x - 1];
        out[x] = static_cast<uint8_t>(window / area);
    }
}

}  // namespace

const BoxWeightKernels kWeightsSse2{UpdateWeightsSse2, WriteMeansSse2};

}  // namespace rastrelle::box_rows
