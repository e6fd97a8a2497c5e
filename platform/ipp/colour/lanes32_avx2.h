// Eight 32-bit lanes in an AVX2 register: the operations of colour/lanes32_sse2.h on twice the
// lanes. Every function here carries KXIPP_AVX2, and an entry point that inlines kernels written in
// them carries it too (with flatten, so that the kernels and the operations are inlined into it).
#pragma once

#include <kxipp/cpu.h>

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace kxipp {

namespace {

struct Lanes8 {
    static constexpr int kCount = 8;
    __m256i v;

    KXIPP_AVX2 static Lanes8 Splat(int32_t x) { return {_mm256_set1_epi32(x)}; }
    KXIPP_AVX2 static Lanes8 Load(const uint8_t* p) {
        return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
    }
    KXIPP_AVX2 static Lanes8 LoadBytes(const uint8_t* p) {
        int64_t eight;
        std::memcpy(&eight, p, sizeof eight);
        return {_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight))};
    }
    KXIPP_AVX2 static Lanes8 LoadBytePairs(const uint8_t* p) {
        int32_t four;
        std::memcpy(&four, p, sizeof four);
        const __m128i bytes = _mm_cvtsi32_si128(four);
        return {_mm256_cvtepu8_epi32(_mm_unpacklo_epi8(bytes, bytes))};
    }
    KXIPP_AVX2 static void LoadInterleavedBytes(const uint8_t* a, const uint8_t* b, Lanes8& first, Lanes8& second) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        first = {_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(x, y))};
        second = {_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(x, y))};
    }
    KXIPP_AVX2 static Lanes8 Gather(const uint32_t* table, Lanes8 index) {
        return {_mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index.v, 4)};
    }
};

KXIPP_AVX2 inline void Store(uint8_t* p, Lanes8 a) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), a.v); }
KXIPP_AVX2 inline void StoreBytes(uint8_t* p, Lanes8 a) {
    // The in-lane packs leave lanes 0-3 in bytes 0-3 and lanes 4-7 in bytes 16-19.
    const __m256i words = _mm256_packs_epi32(a.v, a.v);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const __m128i eight = _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), eight);
}

KXIPP_AVX2 inline void StoreBytes(uint8_t* p, Lanes8 a, Lanes8 b) {
    // The packs leave (a0-3, b0-3 | a4-7, b4-7) in the low quarter of each half.
    const __m256i words = _mm256_packs_epi32(a.v, b.v);
    const __m256i bytes = _mm256_packus_epi16(words, words);
    const __m256i ordered = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 3, 6, 7));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(ordered));
}
KXIPP_AVX2 inline Lanes8 PackPixels(Lanes8 b0, Lanes8 b1, Lanes8 b2, Lanes8 b3) {
    // In each half, (b0 x4, b1 x4, b2 x4, b3 x4) as bytes: gather each pixel's four.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(b0.v, b1.v), _mm256_packs_epi32(b2.v, b3.v));
    const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9,
                                           13, 2, 6, 10, 14, 3, 7, 11, 15);
    return {_mm256_shuffle_epi8(bytes, order)};
}

KXIPP_AVX2 inline Lanes8 operator+(Lanes8 a, Lanes8 b) { return {_mm256_add_epi32(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 operator-(Lanes8 a, Lanes8 b) { return {_mm256_sub_epi32(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 operator&(Lanes8 a, Lanes8 b) { return {_mm256_and_si256(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 operator|(Lanes8 a, Lanes8 b) { return {_mm256_or_si256(a.v, b.v)}; }
template <int n>
KXIPP_AVX2 Lanes8 Shl(Lanes8 a) {
    return {_mm256_slli_epi32(a.v, n)};
}
template <int n>
KXIPP_AVX2 Lanes8 Shr(Lanes8 a) {
    return {_mm256_srli_epi32(a.v, n)};
}
template <int n>
KXIPP_AVX2 Lanes8 Sar(Lanes8 a) {
    return {_mm256_srai_epi32(a.v, n)};
}

KXIPP_AVX2 inline Lanes8 Eq(Lanes8 a, Lanes8 b) { return {_mm256_cmpeq_epi32(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 Gt(Lanes8 a, Lanes8 b) { return {_mm256_cmpgt_epi32(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 Select(Lanes8 mask, Lanes8 yes, Lanes8 no) {
    return {_mm256_blendv_epi8(no.v, yes.v, mask.v)};
}

KXIPP_AVX2 inline Lanes8 MaxBytes(Lanes8 a, Lanes8 b) { return {_mm256_max_epu8(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 MinBytes(Lanes8 a, Lanes8 b) { return {_mm256_min_epu8(a.v, b.v)}; }

KXIPP_AVX2 inline Lanes8 MinSmall(Lanes8 a, Lanes8 b) { return {_mm256_min_epi32(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 MaxSmall(Lanes8 a, Lanes8 b) { return {_mm256_max_epi32(a.v, b.v)}; }

KXIPP_AVX2 inline Lanes8 Madd(Lanes8 a, Lanes8 b) { return {_mm256_madd_epi16(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 AddHalves(Lanes8 a, Lanes8 b) { return {_mm256_add_epi16(a.v, b.v)}; }
KXIPP_AVX2 inline Lanes8 MulHalves(Lanes8 a, Lanes8 b) { return {_mm256_mullo_epi16(a.v, b.v)}; }

KXIPP_AVX2 inline Lanes8 LastOfFour(Lanes8 a) { return {_mm256_shuffle_epi32(a.v, _MM_SHUFFLE(3, 3, 3, 3))}; }

KXIPP_AVX2 inline Lanes8 EstimatedQuotients(Lanes8 a, Lanes8 b) {
    return {_mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(a.v), _mm256_rcp_ps(_mm256_cvtepi32_ps(b.v))))};
}

KXIPP_AVX2 inline Lanes8 MulLo(Lanes8 a, Lanes8 b) { return {_mm256_mullo_epi32(a.v, b.v)}; }

template <int n>
KXIPP_AVX2 Lanes8 MulShr(Lanes8 a, Lanes8 b) {
    static_assert(n >= 32 && n < 64);
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(a.v, b.v), n);
    // Shifting the odd products by n - 32 leaves their results in the upper half of each pair.
    const __m256i odd =
        _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a.v, 32), _mm256_srli_epi64(b.v, 32)), n - 32);
    return {_mm256_blend_epi32(even, odd, 0xAA)};
}

KXIPP_AVX2 inline Lanes8 PairSums(Lanes8 a, Lanes8 b) {
    const __m256 fa = _mm256_castsi256_ps(a.v), fb = _mm256_castsi256_ps(b.v);
    const __m256i even = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i odd = _mm256_castps_si256(_mm256_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1)));
    // In-lane shuffles give (a01 a23 b01 b23 | a45 a67 b45 b67): put the halves of a before those of b.
    return {_mm256_permute4x64_epi64(_mm256_add_epi32(even, odd), _MM_SHUFFLE(3, 1, 2, 0))};
}

}  // namespace

}  // namespace kxipp
