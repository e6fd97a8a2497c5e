// The emboss along a 32-bit row in AVX2: eight pixels at a time.
#include <kxipp/cpu.h>

#include "pcl/emboss_lanes.h"
#include "pcl/emboss_rows.h"

#include <immintrin.h>

namespace rastrelle::emboss_rows {

namespace {

KXIPP_AVX2 __m256i Sums(__m256i pixels, __m256i low) {
    const __m256i blue = _mm256_and_si256(pixels, low);
    const __m256i green = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), low);
    const __m256i red = _mm256_and_si256(_mm256_srli_epi32(pixels, 16), low);
    return _mm256_add_epi32(_mm256_add_epi32(blue, green), red);
}

}  // namespace

// The steps of EmbossLanes::Four, each 128-bit half holding four of the eight pixels.
KXIPP_AVX2 void Avx2(uint8_t* pixels, int count, int level) {
    const int vectorLevel = VectorLevel(level);
    const __m256i levels = _mm256_set1_epi16(static_cast<int16_t>(vectorLevel));
    const __m256i mid = _mm256_set1_epi16(128);
    const __m256i colours = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i third = _mm256_set1_epi16(kThird);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        uint8_t* p = pixels + 4 * x;
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4));
        const __m256i d =
            _mm256_packs_epi32(_mm256_sub_epi32(Sums(here, low), Sums(right, low)), _mm256_setzero_si256());
        const __m256i thirds = _mm256_sub_epi16(_mm256_mulhi_epi16(d, third), _mm256_srai_epi16(d, 15));
        const __m256i relief = _mm256_adds_epi16(_mm256_mullo_epi16(thirds, levels), mid);
        const __m256i bytes = _mm256_packus_epi16(relief, relief);
        const __m256i pairs = _mm256_unpacklo_epi8(bytes, bytes);
        const __m256i grey = _mm256_unpacklo_epi16(pairs, pairs);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p),
                            _mm256_or_si256(_mm256_and_si256(grey, colours), _mm256_andnot_si256(colours, here)));
    }
    const EmbossLanes lanes(vectorLevel);
    for (; x + 4 <= count; x += 4) lanes.Four(pixels + 4 * x);
    Scalar(pixels + 4 * x, count - x, level);
}

}  // namespace rastrelle::emboss_rows
