// The AVX2 operations type of the kernels written once for every level (see kxipp/lanes.h). A file
// includes it, and the kernels it instantiates, between KXIPP_AVX2_BEGIN and KXIPP_AVX2_END
// (<kxipp/cpu.h>), after every other header: each function defined there carries the AVX2 target as
// KXIPP_AVX2 would give it, and only that file's own types instantiate them.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

namespace kxipp {

namespace {

struct Avx2Lanes {
    using V = __m256i;
    static constexpr std::ptrdiff_t kLanes = 32;
    static V Load(const Ipp8u* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(Ipp8u* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    // Bytes i .. i + 31 of out (i a multiple of 4), each pixel's byte 3 kept.
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        const V alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        Store(out + i, _mm256_or_si256(_mm256_and_si256(Load(out + i), alpha), _mm256_andnot_si256(alpha, v)));
    }
    static V Min(V a, V b) { return _mm256_min_epu8(a, b); }
    static V Max(V a, V b) { return _mm256_max_epu8(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_epi8(a, b); }

    // Every pixel the word w (little-endian: its low byte first).
    static V Words(uint32_t w) { return _mm256_set1_epi32(static_cast<int>(w)); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V Xor(V a, V b) { return _mm256_xor_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    template <int n>
    static V WordsLeft(V v) {
        return _mm256_slli_epi32(v, n);
    }
    template <int n>
    static V WordsRight(V v) {
        return _mm256_srli_epi32(v, n);
    }
    static V WordsAbove(V a, V b) { return _mm256_cmpgt_epi32(a, b); }
    static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V MulLow16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V MulHigh16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Halves(uint16_t h) { return _mm256_set1_epi16(static_cast<short>(h)); }
    template <int n>
    static V HalvesRight(V v) {
        return _mm256_srli_epi16(v, n);
    }
    static V HalvesAbove(V a, V b) { return _mm256_cmpgt_epi16(a, b); }
    static V MulHighSigned16(V a, V b) { return _mm256_mulhi_epi16(a, b); }
    template <int n>
    static V HalvesRightSigned(V v) {
        return _mm256_srai_epi16(v, n);
    }
    static V AddSaturated16(V a, V b) { return _mm256_adds_epi16(a, b); }
    static V Min16(V a, V b) { return _mm256_min_epi16(a, b); }
    static V Max16(V a, V b) { return _mm256_max_epi16(a, b); }
    static V Madd16(V a, V b) { return _mm256_madd_epi16(a, b); }
    static V LoadHalves(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void StoreHalves(uint16_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static void Widened(const Ipp8u* p, V& low, V& high) {
        low = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        high = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + kLanes / 2)));
    }
    // The pack interleaves the 128-bit halves of its two arguments; the permutation puts them back
    // in order.
    static V PackedHalves(V low, V high) { return _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8); }
    static V Add32(V a, V b) { return _mm256_add_epi32(a, b); }
    static V Sub32(V a, V b) { return _mm256_sub_epi32(a, b); }
    static V MulLow32(V a, V b) { return _mm256_mullo_epi32(a, b); }
    // The even words' products, and the odd words' moved down to them, give the high halves.
    static V MulHigh32(V a, V b) {
        const V even = _mm256_srli_epi64(_mm256_mul_epu32(a, b), 32);
        const V odd = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
        return _mm256_blend_epi32(even, odd, 0xAA);
    }
    static V WidenedHalves(const uint16_t* p) {
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    // The packs leave the words in the order 0 2 4 6 1 3 5 7 of eight.
    static V PackedWords(V a, V b, V c, V d) {
        const V packed = _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d));
        return _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    }
    // The pixels in the opposite order.
    static V ReversedPixels(V v) { return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
    // The 8 x 8 pixels of rows[0 .. 7] turned about the diagonal: pairs, then quadruples within
    // each half, then the halves.
    static void TransposePixels(V (&rows)[kLanes / 4]) {
        constexpr int kSide = kLanes / 4;
        V t[kSide];
#pragma GCC unroll 4
        for (int i = 0; i < kSide; i += 2) {
            t[i] = _mm256_unpacklo_epi32(rows[i], rows[i + 1]);
            t[i + 1] = _mm256_unpackhi_epi32(rows[i], rows[i + 1]);
        }
        const V u[kSide] = {_mm256_unpacklo_epi64(t[0], t[2]), _mm256_unpackhi_epi64(t[0], t[2]),
                            _mm256_unpacklo_epi64(t[1], t[3]), _mm256_unpackhi_epi64(t[1], t[3]),
                            _mm256_unpacklo_epi64(t[4], t[6]), _mm256_unpackhi_epi64(t[4], t[6]),
                            _mm256_unpacklo_epi64(t[5], t[7]), _mm256_unpackhi_epi64(t[5], t[7])};
#pragma GCC unroll 4
        for (int i = 0; i < kSide / 2; ++i) {
            rows[i] = _mm256_permute2x128_si256(u[i], u[i + kSide / 2], 0x20);
            rows[i + kSide / 2] = _mm256_permute2x128_si256(u[i], u[i + kSide / 2], 0x31);
        }
    }
};

}  // namespace

}  // namespace kxipp
