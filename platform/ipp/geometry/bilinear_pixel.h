// Linear interpolation of one 4-channel pixel between four neighbours, in fixed point: the two
// columns are blended down first (14-bit weights, a 16-bit intermediate of 7 fraction bits), then
// across, rounded to nearest. The vector form gives the same bytes as the scalar one.
#pragma once

#include <kxipp/cpu.h>

#include "ipp_types.h"

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace kxipp {

inline constexpr int kBilinearWeightBits = 14;
inline constexpr int kBilinearOne = 1 << kBilinearWeightBits;
inline constexpr int kBilinearMiddleBits = 7;
inline constexpr int kBilinearDownShift = kBilinearWeightBits - kBilinearMiddleBits;
inline constexpr int kBilinearAcrossShift = kBilinearWeightBits + kBilinearMiddleBits;

// One channel of a column blended down into the intermediate; wy is the lower sample's weight.
inline int BlendDown(int upper, int lower, int wy) {
    return (upper * (kBilinearOne - wy) + lower * wy + (1 << (kBilinearDownShift - 1))) >> kBilinearDownShift;
}

// Pixel from p0 (upper row) and p1 (lower row), the right neighbours right bytes further on
// (0 at the last column); wx, wy are the weights of the right and lower neighbours.
inline void BilinearScalar(const Ipp8u* p0, const Ipp8u* p1, int right, int wx, int wy, Ipp8u* out) {
    for (int c = 0; c < 4; ++c) {
        const int left = BlendDown(p0[c], p1[c], wy);
        const int rightValue = BlendDown(p0[c + right], p1[c + right], wy);
        out[c] = static_cast<Ipp8u>(
            (left * (kBilinearOne - wx) + rightValue * wx + (1 << (kBilinearAcrossShift - 1))) >> kBilinearAcrossShift);
    }
}

// The same with both right neighbours present, as four 32-bit channel values.
inline __m128i BilinearSse2Channels(const Ipp8u* p0, const Ipp8u* p1, int wx, int wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i rows = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1)));
    const __m128i down = _mm_set1_epi32((kBilinearOne - wy) | (wy << 16));
    const __m128i roundDown = _mm_set1_epi32(1 << (kBilinearDownShift - 1));
    // Lanes p0[c], p1[c] of the left column, then of the right one: one multiply-add each.
    const __m128i left = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(rows, zero), down), roundDown),
                                        kBilinearDownShift);
    const __m128i rightColumn = _mm_srai_epi32(
        _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(rows, zero), down), roundDown), kBilinearDownShift);
    const __m128i middle = _mm_packs_epi32(left, rightColumn);                      // l0 l1 l2 l3 r0 r1 r2 r3
    const __m128i paired = _mm_unpacklo_epi16(middle, _mm_srli_si128(middle, 8));  // l0 r0 l1 r1 ...
    const __m128i across = _mm_set1_epi32((kBilinearOne - wx) | (wx << 16));
    return _mm_srai_epi32(
        _mm_add_epi32(_mm_madd_epi16(paired, across), _mm_set1_epi32(1 << (kBilinearAcrossShift - 1))),
        kBilinearAcrossShift);
}

// The same, stored as the pixel's four bytes.
inline void BilinearSse2(const Ipp8u* p0, const Ipp8u* p1, int wx, int wy, Ipp8u* out) {
    const __m128i words = _mm_packs_epi32(BilinearSse2Channels(p0, p1, wx, wy), _mm_setzero_si128());
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(out, &bytes, 4);
}

// The pixel with both right neighbours present, by the form of level isa.
template <Isa isa>
inline void BilinearInside(const Ipp8u* p0, const Ipp8u* p1, int wx, int wy, Ipp8u* out) {
    if constexpr (isa == Isa::Scalar) {
        BilinearScalar(p0, p1, 4, wx, wy, out);
    } else {
        BilinearSse2(p0, p1, wx, wy, out);
    }
}

}  // namespace kxipp
