// Four 32-bit lanes in an SSE2 register, one pixel or one value per lane, with the operations the
// colour kernels (and the library's box blur, over sums) are written in (colour/lanes32_avx2.h has
// the same ones on eight lanes): the kernels do 32-bit arithmetic on whole pixels, which the byte
// operations of kxipp/lanes.h do not offer. Lanes hold signed values unless an operation says
// otherwise; "small" lanes lie within -32768..32767. The types are file-local, as kxipp/lanes.h
// explains.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace kxipp {

namespace {

struct Lanes4 {
    static constexpr int kCount = 4;
    __m128i v;

    static Lanes4 Splat(int32_t x) { return {_mm_set1_epi32(x)}; }
    static Lanes4 Load(const uint8_t* p) { return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))}; }
    // kCount bytes, one to a lane.
    static Lanes4 LoadBytes(const uint8_t* p) {
        int32_t four;
        std::memcpy(&four, p, sizeof four);
        const __m128i zero = _mm_setzero_si128();
        return {_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero)};
    }
    // kCount / 2 bytes, each to two neighbouring lanes.
    static Lanes4 LoadBytePairs(const uint8_t* p) {
        uint16_t two;
        std::memcpy(&two, p, sizeof two);
        const __m128i bytes = _mm_cvtsi32_si128(two);
        const __m128i zero = _mm_setzero_si128();
        return {_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_unpacklo_epi8(bytes, bytes), zero), zero)};
    }
    // 2 kCount bytes of a and of b interleaved (a0 b0 a1 b1 ...) as the 16-bit halves of the lanes:
    // bytes 0 .. kCount - 1 in first, the rest in second.
    static void LoadInterleavedBytes(const uint8_t* a, const uint8_t* b, Lanes4& first, Lanes4& second) {
        const __m128i pairs = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
        const __m128i zero = _mm_setzero_si128();
        first = {_mm_unpacklo_epi8(pairs, zero)};
        second = {_mm_unpackhi_epi8(pairs, zero)};
    }
    // table[index] for each lane.
    static Lanes4 Gather(const uint32_t* table, Lanes4 index) {
        alignas(16) uint32_t i[kCount];
        _mm_store_si128(reinterpret_cast<__m128i*>(i), index.v);
        return {_mm_setr_epi32(static_cast<int32_t>(table[i[0]]), static_cast<int32_t>(table[i[1]]),
                               static_cast<int32_t>(table[i[2]]), static_cast<int32_t>(table[i[3]]))};
    }
};

inline void Store(uint8_t* p, Lanes4 a) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), a.v); }
// Each lane as one byte, saturated to 0..255: kCount bytes, or 2 kCount bytes (a's, then b's).
inline void StoreBytes(uint8_t* p, Lanes4 a) {
    const __m128i words = _mm_packs_epi32(a.v, a.v);
    const int32_t four = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(p, &four, sizeof four);
}
inline void StoreBytes(uint8_t* p, Lanes4 a, Lanes4 b) {
    const __m128i words = _mm_packs_epi32(a.v, b.v);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(words, words));
}
// Pixels of bytes b0, b1, b2, b3 from four lanes each, every one saturated to 0..255.
inline Lanes4 PackPixels(Lanes4 b0, Lanes4 b1, Lanes4 b2, Lanes4 b3) {
    // (b0 x4, b1 x4, b2 x4, b3 x4) as bytes; interleaving each half with the other twice gives
    // (b0 b2 .. | b1 b3 ..), then (b0 b1 b2 b3 ..).
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(b0.v, b1.v), _mm_packs_epi32(b2.v, b3.v));
    const __m128i pairs = _mm_unpacklo_epi8(bytes, _mm_unpackhi_epi64(bytes, bytes));
    return {_mm_unpacklo_epi8(pairs, _mm_unpackhi_epi64(pairs, pairs))};
}

inline Lanes4 operator+(Lanes4 a, Lanes4 b) { return {_mm_add_epi32(a.v, b.v)}; }
inline Lanes4 operator-(Lanes4 a, Lanes4 b) { return {_mm_sub_epi32(a.v, b.v)}; }
inline Lanes4 operator&(Lanes4 a, Lanes4 b) { return {_mm_and_si128(a.v, b.v)}; }
inline Lanes4 operator|(Lanes4 a, Lanes4 b) { return {_mm_or_si128(a.v, b.v)}; }
template <int n>
Lanes4 Shl(Lanes4 a) {
    return {_mm_slli_epi32(a.v, n)};
}
template <int n>
Lanes4 Shr(Lanes4 a) {  // logical
    return {_mm_srli_epi32(a.v, n)};
}
template <int n>
Lanes4 Sar(Lanes4 a) {  // arithmetic
    return {_mm_srai_epi32(a.v, n)};
}

// All ones where the comparison holds, else 0.
inline Lanes4 Eq(Lanes4 a, Lanes4 b) { return {_mm_cmpeq_epi32(a.v, b.v)}; }
inline Lanes4 Gt(Lanes4 a, Lanes4 b) { return {_mm_cmpgt_epi32(a.v, b.v)}; }
// yes where mask is all ones, no where it is 0.
inline Lanes4 Select(Lanes4 mask, Lanes4 yes, Lanes4 no) {
    return {_mm_or_si128(_mm_and_si128(mask.v, yes.v), _mm_andnot_si128(mask.v, no.v))};
}

// Byte by byte, unsigned.
inline Lanes4 MaxBytes(Lanes4 a, Lanes4 b) { return {_mm_max_epu8(a.v, b.v)}; }
inline Lanes4 MinBytes(Lanes4 a, Lanes4 b) { return {_mm_min_epu8(a.v, b.v)}; }

// Of small lanes: a 16-bit comparison gives the same answer in both halves of a lane.
inline Lanes4 MinSmall(Lanes4 a, Lanes4 b) { return {_mm_min_epi16(a.v, b.v)}; }
inline Lanes4 MaxSmall(Lanes4 a, Lanes4 b) { return {_mm_max_epi16(a.v, b.v)}; }

// lo(a) * lo(b) + hi(a) * hi(b) with lo and hi the signed 16-bit halves of each lane.
inline Lanes4 Madd(Lanes4 a, Lanes4 b) { return {_mm_madd_epi16(a.v, b.v)}; }
// Of the 16-bit halves of the lanes, each half apart: the sum, and the low 16 bits of the product.
inline Lanes4 AddHalves(Lanes4 a, Lanes4 b) { return {_mm_add_epi16(a.v, b.v)}; }
inline Lanes4 MulHalves(Lanes4 a, Lanes4 b) { return {_mm_mullo_epi16(a.v, b.v)}; }

// Lane 4k + 3 in each of the lanes 4k .. 4k + 3.
inline Lanes4 LastOfFour(Lanes4 a) { return {_mm_shuffle_epi32(a.v, _MM_SHUFFLE(3, 3, 3, 3))}; }

// a / b truncated, from the processor's single-precision estimate of 1 / b: close, not exact, so
// callers correct it from the remainder.
inline Lanes4 EstimatedQuotients(Lanes4 a, Lanes4 b) {
    return {_mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(a.v), _mm_rcp_ps(_mm_cvtepi32_ps(b.v))))};
}

// The low 32 bits of each product.
inline Lanes4 MulLo(Lanes4 a, Lanes4 b) {
    const __m128i even = _mm_mul_epu32(a.v, b.v);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a.v, 32), _mm_srli_epi64(b.v, 32));
    return {_mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                               _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)))};
}

// The unsigned 64-bit product of each pair of lanes shifted right by n (32 <= n < 64).
template <int n>
Lanes4 MulShr(Lanes4 a, Lanes4 b) {
    static_assert(n >= 32 && n < 64);
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(a.v, b.v), n);
    const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(a.v, 32), _mm_srli_epi64(b.v, 32)), n);
    return {_mm_or_si128(even, _mm_slli_epi64(odd, 32))};
}

// (a0 + a1, a2 + a3, b0 + b1, b2 + b3).
inline Lanes4 PairSums(Lanes4 a, Lanes4 b) {
    const __m128 fa = _mm_castsi128_ps(a.v), fb = _mm_castsi128_ps(b.v);
    const __m128i even = _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1)));
    return {_mm_add_epi32(even, odd)};
}

}  // namespace

}  // namespace kxipp
