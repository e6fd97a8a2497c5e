// The SSE2 median row kernels, 16 keys at a time.
#include "pcl/median_rows.h"

#include "pcl/median_row_kernels.h"

#include <emmintrin.h>

namespace rastrelle {

namespace {

// The blue bytes of 16 32-bit pixels at a time: each pixel masked to its blue byte, then
// narrowed twice (the values fit, so the saturation never acts).
void Keys(const uint8_t* pixels, int step, int count, uint8_t* keys) {
    constexpr int kPixels = 16;
    constexpr int kBytes = 4;
    if (step != kBytes) return PlainMedianKeys(pixels, step, count, keys);
    const __m128i blue = _mm_set1_epi32(0xFF);
    const auto load = [&](int i) {
        return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + kBytes * i)), blue);
    };
    int i = 0;
    for (; i + kPixels <= count; i += kPixels) {
        const __m128i low = _mm_packs_epi32(load(i), load(i + 4));
        const __m128i high = _mm_packs_epi32(load(i + 8), load(i + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(keys + i), _mm_packus_epi16(low, high));
    }
    PlainMedianKeys(pixels + kBytes * i, step, count - i, keys + i);
}

}  // namespace

const MedianRowForms kMedianSse2Rows{Keys, PlainMedianColours, MiddleForm<KeyLanes<16>>};

}  // namespace rastrelle
