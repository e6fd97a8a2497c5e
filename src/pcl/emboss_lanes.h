// Four pixels of the emboss in SSE2 lanes, for the SSE2 form and the AVX2 form's tail.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace rastrelle::emboss_rows {

// 21846 / 65536 is a third: the high half of the product, plus one for a negative sum, is the
// sum divided by 3 and truncated for every sum of -765 .. 765.
inline constexpr int16_t kThird = 21846;

struct EmbossLanes {
    __m128i level, mid, colours, low;

    explicit EmbossLanes(int vectorLevel)
        : level(_mm_set1_epi16(static_cast<int16_t>(vectorLevel))),
          mid(_mm_set1_epi16(128)),
          colours(_mm_set1_epi32(0x00FFFFFF)),
          low(_mm_set1_epi32(0xFF)) {}

    __m128i Sums(__m128i pixels) const {
        const __m128i blue = _mm_and_si128(pixels, low);
        const __m128i green = _mm_and_si128(_mm_srli_epi32(pixels, 8), low);
        const __m128i red = _mm_and_si128(_mm_srli_epi32(pixels, 16), low);
        return _mm_add_epi32(_mm_add_epi32(blue, green), red);
    }

    // Pixels p[0 .. 3], reading p[1 .. 4] before anything is written.
    void Four(uint8_t* p) const {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
        const __m128i d = _mm_packs_epi32(_mm_sub_epi32(Sums(here), Sums(right)), _mm_setzero_si128());
        const __m128i third = _mm_sub_epi16(_mm_mulhi_epi16(d, _mm_set1_epi16(kThird)), _mm_srai_epi16(d, 15));
        const __m128i relief = _mm_adds_epi16(_mm_mullo_epi16(third, level), mid);
        const __m128i bytes = _mm_packus_epi16(relief, relief);
        const __m128i grey = _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, bytes), _mm_unpacklo_epi8(bytes, bytes));
        const __m128i out = _mm_or_si128(_mm_and_si128(grey, colours), _mm_andnot_si128(colours, here));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
};

}  // namespace rastrelle::emboss_rows
