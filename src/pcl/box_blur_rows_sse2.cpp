// The box blur's row steps in SSE2: two columns at a time, one output pixel at a time.
#include "pcl/box_blur_lanes.h"
#include "pcl/box_blur_rows.h"
#include "pcl/box_blur_scalar.h"

namespace rastrelle::box_rows {

namespace {

__m128i* AsLanes(int32_t* sums) { return reinterpret_cast<__m128i*>(sums); }

void UpdateColumnsSse2(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    const __m128i zero = _mm_setzero_si128();
    int c = 0;
    for (; c + 2 <= count; c += 2) {
        const __m128i in = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(enter + 4 * c));
        const __m128i out = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(leave + 4 * c));
        const __m128i pairs = _mm_unpacklo_epi8(in, out);
        __m128i* lanes = AsLanes(sums + 4 * c);
        _mm_storeu_si128(lanes, _mm_add_epi32(_mm_loadu_si128(lanes), WeightedChange(_mm_unpacklo_epi8(pairs, zero))));
        _mm_storeu_si128(lanes + 1,
                         _mm_add_epi32(_mm_loadu_si128(lanes + 1), WeightedChange(_mm_unpackhi_epi8(pairs, zero))));
    }
    UpdateColumnsScalar(sums + 4 * c, enter + 4 * c, leave + 4 * c, count - c);
}

template <BoxAlpha Alpha>
void WriteRowOf(const int32_t* sums, int n, int width, uint8_t* out) {
    const WindowDivision division(n);
    __m128i window = FirstWindow(sums, n);
    for (int x = 0; x < width; ++x)
        window = StepPixel<Alpha>(window, sums + 4 * (x + n - 1), sums + 4 * (x - 1), division, out + 4 * x);
}

void WriteRowSse2(const int32_t* sums, int n, int width, BoxAlpha alpha, uint8_t* out) {
    if (alpha == BoxAlpha::kMean)
        WriteRowOf<BoxAlpha::kMean>(sums, n, width, out);
    else
        WriteRowOf<BoxAlpha::kShadowRamp>(sums, n, width, out);
}

}  // namespace

const BoxRowKernels kSse2{UpdateColumnsSse2, WriteRowSse2};

}  // namespace rastrelle::box_rows
