// The SSE2 operations type of the kernels written once for every level (see kxipp/lanes.h).
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

namespace kxipp {

namespace {

struct Sse2Lanes {
    using V = __m128i;
    static constexpr std::ptrdiff_t kLanes = 16;
    static V Load(const Ipp8u* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(Ipp8u* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    // Bytes i .. i + 15 of out (i a multiple of 4), each pixel's byte 3 kept.
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        const V alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        Store(out + i, _mm_or_si128(_mm_and_si128(Load(out + i), alpha), _mm_andnot_si128(alpha, v)));
    }
    static V Min(V a, V b) { return _mm_min_epu8(a, b); }
    static V Max(V a, V b) { return _mm_max_epu8(a, b); }
    static V Sub(V a, V b) { return _mm_sub_epi8(a, b); }

    // Every pixel the word w (little-endian: its low byte first).
    static V Words(uint32_t w) { return _mm_set1_epi32(static_cast<int>(w)); }
    static V And(V a, V b) { return _mm_and_si128(a, b); }
    static V Xor(V a, V b) { return _mm_xor_si128(a, b); }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    // Of the pixels as 32-bit words: shifts, and all ones where a > b (signed).
    template <int n>
    static V WordsLeft(V v) {
        return _mm_slli_epi32(v, n);
    }
    template <int n>
    static V WordsRight(V v) {
        return _mm_srli_epi32(v, n);
    }
    static V WordsAbove(V a, V b) { return _mm_cmpgt_epi32(a, b); }
    // Of 16-bit halves: the sum, the low half of the product, the high half of the unsigned one.
    static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V MulLow16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V MulHigh16(V a, V b) { return _mm_mulhi_epu16(a, b); }
    static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V Halves(uint16_t h) { return _mm_set1_epi16(static_cast<short>(h)); }
    template <int n>
    static V HalvesRight(V v) {
        return _mm_srli_epi16(v, n);
    }
    // All ones where a > b (signed).
    static V HalvesAbove(V a, V b) { return _mm_cmpgt_epi16(a, b); }
    // Of signed 16-bit halves: the high half of the product, the arithmetic shift, the saturated
    // sum, the minimum and the maximum.
    static V MulHighSigned16(V a, V b) { return _mm_mulhi_epi16(a, b); }
    template <int n>
    static V HalvesRightSigned(V v) {
        return _mm_srai_epi16(v, n);
    }
    static V AddSaturated16(V a, V b) { return _mm_adds_epi16(a, b); }
    static V Min16(V a, V b) { return _mm_min_epi16(a, b); }
    static V Max16(V a, V b) { return _mm_max_epi16(a, b); }
    // lo(a) lo(b) + hi(a) hi(b) in each 32-bit word, lo and hi its signed 16-bit halves.
    static V Madd16(V a, V b) { return _mm_madd_epi16(a, b); }
    // Rows of 16-bit sums: kLanes / 2 of them; kLanes bytes each widened to one, the first half in
    // low and the rest in high; and the sums of low, then of high, each saturated to a byte.
    static V LoadHalves(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void StoreHalves(uint16_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static void Widened(const Ipp8u* p, V& low, V& high) {
        const V bytes = Load(p);
        low = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
        high = _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
    }
    static V PackedHalves(V low, V high) { return _mm_packus_epi16(low, high); }
    // Of 32-bit words: the sum, the difference, the low and the high halves of the unsigned product.
    // SSE2 multiplies the even words only, so the odd ones are moved down to them and back.
    static V Add32(V a, V b) { return _mm_add_epi32(a, b); }
    static V Sub32(V a, V b) { return _mm_sub_epi32(a, b); }
    static V MulLow32(V a, V b) {
        const V even = _mm_set_epi32(0, -1, 0, -1);
        return _mm_or_si128(_mm_and_si128(_mm_mul_epu32(a, b), even),
                            _mm_slli_epi64(_mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32)), 32));
    }
    static V MulHigh32(V a, V b) {
        const V odd = _mm_set_epi32(-1, 0, -1, 0);
        return _mm_or_si128(_mm_srli_epi64(_mm_mul_epu32(a, b), 32),
                            _mm_and_si128(_mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32)), odd));
    }
    // Rows of 16-bit sums in 32-bit words: kLanes / 4 of them widened, and the words of a, b, c, d,
    // each saturated to a byte.
    static V WidenedHalves(const uint16_t* p) {
        return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
    }
    static V PackedWords(V a, V b, V c, V d) { return _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)); }
    // The pixels in the opposite order.
    static V ReversedPixels(V v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }
    // The 4 x 4 pixels of rows[0 .. 3] turned about the diagonal: rows[i] becomes column i.
    static void TransposePixels(V (&rows)[kLanes / 4]) {
        const V t0 = _mm_unpacklo_epi32(rows[0], rows[1]), t1 = _mm_unpackhi_epi32(rows[0], rows[1]);
        const V t2 = _mm_unpacklo_epi32(rows[2], rows[3]), t3 = _mm_unpackhi_epi32(rows[2], rows[3]);
        rows[0] = _mm_unpacklo_epi64(t0, t2);
        rows[1] = _mm_unpackhi_epi64(t0, t2);
        rows[2] = _mm_unpacklo_epi64(t1, t3);
        rows[3] = _mm_unpackhi_epi64(t1, t3);
    }
};

}  // namespace

}  // namespace kxipp
