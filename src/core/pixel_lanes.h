// One 32-bit pixel in SSE2 lanes: its four bytes widened to four 32-bit ints, and four ints of
// 0 to 255 stored back as the four bytes of a pixel; likewise the three bytes of a 24-bit pixel.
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

// The three bytes of a 24-bit pixel in the first three lanes, the fourth 0; no byte past the
// pixel is read.
inline __m128i PixelLanes24(const uint8_t* pixel) {
    uint16_t low;
    std::memcpy(&low, pixel, 2);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(low | int32_t{pixel[2]} << 16);
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero);
}

// The first three lanes, each 0 to 255, as the three bytes of a 24-bit pixel.
inline void StorePixelLanes24(__m128i lanes, uint8_t* out) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(lanes, lanes), lanes);
    const int32_t packed = _mm_cvtsi128_si32(bytes);
    const uint16_t low = static_cast<uint16_t>(packed);
    std::memcpy(out, &low, 2);
    out[2] = static_cast<uint8_t>(packed >> 16);
}

}  // namespace rastrelle
