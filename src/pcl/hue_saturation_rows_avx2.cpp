// The hue and saturation rows in AVX2: eight pixels at a time, one in each double lane of two
// registers, so that the long chains of divisions of two groups of four run side by side.
#include <kxipp/cpu.h>

#include "pcl/hue_saturation_rows.h"

#include <immintrin.h>

namespace rastrelle::hue_rows {

namespace {

inline constexpr size_t kPixels = 8;

struct Lanes {
    __m256d low, high;
};

KXIPP_AVX2 Lanes All(double value) { return Lanes{_mm256_set1_pd(value), _mm256_set1_pd(value)}; }

KXIPP_AVX2 Lanes Select(Lanes mask, Lanes chosen, Lanes otherwise) {
    return Lanes{_mm256_blendv_pd(otherwise.low, chosen.low, mask.low),
                 _mm256_blendv_pd(otherwise.high, chosen.high, mask.high)};
}

template <int kPredicate>
KXIPP_AVX2 Lanes Compare(Lanes a, Lanes b) {
    return Lanes{_mm256_cmp_pd(a.low, b.low, kPredicate), _mm256_cmp_pd(a.high, b.high, kPredicate)};
}

KXIPP_AVX2 Lanes Less(Lanes a, Lanes b) { return Compare<_CMP_LT_OQ>(a, b); }
KXIPP_AVX2 Lanes NotAbove(Lanes a, Lanes b) { return Compare<_CMP_LE_OQ>(a, b); }
KXIPP_AVX2 Lanes Equal(Lanes a, Lanes b) { return Compare<_CMP_EQ_OQ>(a, b); }

KXIPP_AVX2 Lanes Add(Lanes a, Lanes b) { return {_mm256_add_pd(a.low, b.low), _mm256_add_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Sub(Lanes a, Lanes b) { return {_mm256_sub_pd(a.low, b.low), _mm256_sub_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Mul(Lanes a, Lanes b) { return {_mm256_mul_pd(a.low, b.low), _mm256_mul_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Div(Lanes a, Lanes b) { return {_mm256_div_pd(a.low, b.low), _mm256_div_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Max(Lanes a, Lanes b) { return {_mm256_max_pd(a.low, b.low), _mm256_max_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Min(Lanes a, Lanes b) { return {_mm256_min_pd(a.low, b.low), _mm256_min_pd(a.high, b.high)}; }
KXIPP_AVX2 Lanes Floor(Lanes a) { return {_mm256_floor_pd(a.low), _mm256_floor_pd(a.high)}; }

#define RASTRELLE_LANE_FORM KXIPP_AVX2
#include "pcl/hue_saturation_lanes.h"
#undef RASTRELLE_LANE_FORM

// The unit value of byte `shift` / 8 of each of four pixels.
KXIPP_AVX2 __m256d Unit(__m128i pixels, int shift) {
    const __m128i bytes = _mm_and_si128(_mm_srl_epi32(pixels, _mm_cvtsi32_si128(shift)), _mm_set1_epi32(0xff));
    const __m256d repeated = _mm256_mul_pd(_mm256_cvtepi32_pd(bytes), _mm256_set1_pd(kByteRepeated));
    return _mm256_mul_pd(repeated, _mm256_set1_pd(kRepeatedToUnit));
}

KXIPP_AVX2 Lanes Unit(__m256i pixels, int shift) {
    return Lanes{Unit(_mm256_castsi256_si128(pixels), shift), Unit(_mm256_extracti128_si256(pixels, 1), shift)};
}

// ClampByte(TruncToInt(unit * 255.0)) for each lane: the truncating conversion gives INT_MIN
// where TruncToInt does, and the saturating packs of the caller clamp.
KXIPP_AVX2 __m256i ToBytes(Lanes unit) {
    const Lanes scaled = Mul(unit, All(255.0));
    return _mm256_set_m128i(_mm256_cvttpd_epi32(scaled.high), _mm256_cvttpd_epi32(scaled.low));
}

// Eight pixels in HLS, scaled, with the levels of their channels: everything before HLStoRGB's
// channels. Analyse and Compose stay out of line: merged into one loop body, the two halves
// spill far more than the lanes the calls pass.
struct Analysed {
    __m256i pixels;
    Lanes hue;
    Levels levels;
};

[[gnu::noinline]] KXIPP_AVX2 Analysed Analyse(__m256i pixels, const HueSaturationScale& scale) {
    Hls hls = ToHls(Unit(pixels, 16), Unit(pixels, 8), Unit(pixels, 0));
    Scale(hls, scale);
    return Analysed{pixels, hls.hue, LevelsOf(hls)};
}

// The channels of analysed pixels, with the pixels' alpha.
[[gnu::noinline]] KXIPP_AVX2 __m256i Compose(const Analysed& a) {
    const __m256i blue = ToBytes(BlueOf(a.hue, a.levels));
    const __m256i green = ToBytes(GreenOf(a.hue, a.levels));
    const __m256i red = ToBytes(RedOf(a.hue, a.levels));
    // Per 128-bit half: blue, green and red of four pixels as bytes, then each pixel's three
    // put together before its alpha.
    const __m256i planes = _mm256_packus_epi16(_mm256_packs_epi32(blue, green),
                                               _mm256_packs_epi32(red, _mm256_setzero_si256()));
    const __m256i interleave = _mm256_setr_epi8(0, 4, 8, -1, 1, 5, 9, -1, 2, 6, 10, -1, 3, 7, 11, -1,  //
                                                0, 4, 8, -1, 1, 5, 9, -1, 2, 6, 10, -1, 3, 7, 11, -1);
    const __m256i alpha = _mm256_and_si256(a.pixels, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm256_or_si256(_mm256_shuffle_epi8(planes, interleave), alpha);
}

}  // namespace

// Each step analyses the next eight pixels before it composes the last eight, so that the
// divisions of the one overlap the channels of the other.
KXIPP_AVX2 void Avx2(uint8_t* p, size_t count, const HueSaturationScale& scale) {
    const size_t steps = count / kPixels;
    if (steps > 0) {
        __m256i* lanes = reinterpret_cast<__m256i*>(p);
        Analysed last = Analyse(_mm256_loadu_si256(lanes), scale);
        for (size_t i = 1; i < steps; ++i) {
            const Analysed next = Analyse(_mm256_loadu_si256(lanes + i), scale);
            _mm256_storeu_si256(lanes + i - 1, Compose(last));
            last = next;
        }
        _mm256_storeu_si256(lanes + steps - 1, Compose(last));
    }
    Scalar(p + 4 * kPixels * steps, count - kPixels * steps, scale);
}

}  // namespace rastrelle::hue_rows
