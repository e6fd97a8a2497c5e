// The mosaic's block sums in SSE2: two pixels at a time, each channel times alpha in a 16-bit
// lane (255 x 255 fits), added up in 32-bit lanes.
#include "pcl/mosaic_sums.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace rastrelle::mosaic_sums {

namespace {

// The 16-bit lanes blue, green, red, alpha of one or two pixels, times alpha, alpha, alpha, 1.
__m128i Weighted(__m128i lanes) {
    constexpr int kAlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, kAlphaLane), kAlphaLane);
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i ones = _mm_setr_epi16(0, 0, 0, 1, 0, 0, 0, 1);
    return _mm_mullo_epi16(lanes, _mm_or_si128(_mm_and_si128(alpha, colourLanes), ones));
}

}  // namespace

void Sse2(const uint8_t* line, int x0, int block, int blocks, int width, uint32_t* sums) {
    const __m128i zero = _mm_setzero_si128();
    for (int k = 0; k < blocks; ++k, sums += 4) {
        const int begin = x0 + k * block;
        const int count = std::min(width, begin + block) - begin;
        const uint8_t* pixel = line + 4 * begin;
        __m128i total = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums));
        int i = 0;
        for (; i + 2 <= count; i += 2, pixel += 8) {
            const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel));
            const __m128i products = Weighted(_mm_unpacklo_epi8(pair, zero));
            total = _mm_add_epi32(total, _mm_unpacklo_epi16(products, zero));
            total = _mm_add_epi32(total, _mm_unpackhi_epi16(products, zero));
        }
        if (i < count) {
            int32_t word;
            std::memcpy(&word, pixel, 4);
            const __m128i products = Weighted(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero));
            total = _mm_add_epi32(total, _mm_unpacklo_epi16(products, zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), total);
    }
}

}  // namespace rastrelle::mosaic_sums
