// One 32-bit pixel in SSE2 lanes: its four bytes widened to four 32-bit ints, and four ints of
// 0 to 255 stored back as the four bytes of a pixel.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace rastrelle {

inline __m128i PixelLanes(const uint8_t* pixel) {
    int32_t bytes;
    std::memcpy(&bytes, pixel, 4);
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
}

// Each lane must hold 0 to 255: the narrowing saturates, so only those values pass unchanged.
inline void StorePixelLanes(__m128i lanes, uint8_t* out) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(lanes, lanes), lanes);
    const int32_t packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(out, &packed, 4);
}

}  // namespace rastrelle
