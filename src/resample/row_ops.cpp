// SSE2 forms of the row primitives. Each computes exactly the scalar Lerp of fixed_axis.h:
// with d = (b - a) << 4, the signed high half of d * f is floor((b - a) * f / 4096), and the
// weights (at most 4095) and differences (at most 4080) fit 16-bit lanes.
#include "resample/row_ops.h"

#include "resample/fixed_axis.h"
#include "resample/pixel_ops.h"

#include <emmintrin.h>

#include <cstring>

namespace rastrelle::resample {
namespace {

inline int16_t Load16(const uint8_t* p) {
    int16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline __m128i Lerp16(__m128i a, __m128i b, __m128i f) {
    return _mm_add_epi16(a, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(b, a), 4), f));
}

// Lerp of 16 bytes with 16-bit weights for the low and the high eight.
inline __m128i Lerp8x16(__m128i a, __m128i b, __m128i fLow, __m128i fHigh) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Lerp16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), fLow);
    const __m128i high = Lerp16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), fHigh);
    return _mm_packus_epi16(low, high);
}

// Lanes blue, green, red of two pixels keep their weight, alpha lanes get 0.
inline __m128i ColourLanes() { return _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1); }

// Weight of byte i of a row of C-byte samples.
template <int C>
inline int ByteWeight(int i, int frac) {
    return C == 4 && i % 4 == kAlphaByte ? 0 : frac;
}

// Two columns: the pixel and its neighbour of each, widened, regrouped as the two pixels and
// the two neighbours.
inline __m128i LerpTwoColumns(const uint8_t* row, const ptrdiff_t* first, __m128i f) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[0])), zero);
    const __m128i p1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[1])), zero);
    return Lerp16(_mm_unpacklo_epi64(p0, p1), _mm_unpackhi_epi64(p0, p1), f);
}

}  // namespace

// Four bytes per step, the remainder singly.
template <>
void GatherRow<1>(const uint8_t* row, const ptrdiff_t* first, int count, uint8_t* out) {
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        const uint32_t v = row[first[j]] | row[first[j + 1]] << 8 | row[first[j + 2]] << 16 |
                           static_cast<uint32_t>(row[first[j + 3]]) << 24;
        std::memcpy(out + j, &v, sizeof v);
    }
    for (; j < count; ++j) out[j] = row[first[j]];
}

template <>
void GatherRow<4>(const uint8_t* row, const ptrdiff_t* first, int count, uint8_t* out) {
    for (int j = 0; j < count; ++j) std::memcpy(out + 4 * j, row + first[j], 4);
}

template <>
void InterpolateRow<1>(const uint8_t* row, const ColumnTable& t, uint8_t* out) {
    const __m128i lowBytes = _mm_set1_epi16(0xFF);
    const ptrdiff_t* const first = t.first;
    const int16_t* const frac = t.frac;
    const int pairs = t.pairs;
    int j = 0;
    for (; j + 8 <= pairs; j += 8) {
        const ptrdiff_t* a = first + j;
        const __m128i both = _mm_setr_epi16(Load16(row + a[0]), Load16(row + a[1]), Load16(row + a[2]),
                                             Load16(row + a[3]), Load16(row + a[4]), Load16(row + a[5]),
                                             Load16(row + a[6]), Load16(row + a[7]));
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frac + j));
        const __m128i v = Lerp16(_mm_and_si128(both, lowBytes), _mm_srli_epi16(both, 8), f);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(v, v));
    }
    for (; j < t.count; ++j) out[j] = static_cast<uint8_t>(Lerp(row[t.first[j]], row[t.second[j]], t.frac[j]));
}

template <>
void InterpolateRow<4>(const uint8_t* row, const ColumnTable& t, uint8_t* out) {
    const __m128i colour = ColourLanes();
    const ptrdiff_t* const first = t.first;
    const int16_t* const frac = t.frac;
    const int pairs = t.pairs;
    int j = 0;
    for (; j + 4 <= pairs; j += 4) {
        __m128i f = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(frac + j));
        f = _mm_unpacklo_epi16(f, f);
        const __m128i low = LerpTwoColumns(row, first + j, _mm_and_si128(_mm_unpacklo_epi32(f, f), colour));
        const __m128i high = LerpTwoColumns(row, first + j + 2, _mm_and_si128(_mm_unpackhi_epi32(f, f), colour));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * j), _mm_packus_epi16(low, high));
    }
    for (; j < t.count; ++j) {
        const uint8_t* a = row + t.first[j];
        const uint8_t* b = row + t.second[j];
        for (int c = 0; c < 4; ++c) {
            out[4 * j + c] = static_cast<uint8_t>(Lerp(a[c], b[c], ByteWeight<4>(c, t.frac[j])));
        }
    }
}

template <int C>
void BlendRows(const uint8_t* top, const uint8_t* bottom, int frac, int count, uint8_t* out) {
    const int bytes = count * C;
    __m128i f = _mm_set1_epi16(static_cast<int16_t>(frac));
    if constexpr (C == 4) f = _mm_and_si128(f, ColourLanes());
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Lerp8x16(a, b, f, f));
    }
    for (; i < bytes; ++i) out[i] = static_cast<uint8_t>(Lerp(top[i], bottom[i], ByteWeight<C>(i, frac)));
}

template void BlendRows<1>(const uint8_t*, const uint8_t*, int, int, uint8_t*);
template void BlendRows<4>(const uint8_t*, const uint8_t*, int, int, uint8_t*);

}  // namespace rastrelle::resample
