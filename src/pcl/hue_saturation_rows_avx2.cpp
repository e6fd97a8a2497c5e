// The hue and saturation rows in AVX2: eight pixels at a time, one in each double lane of two
// registers, so that the long chains of divisions of two groups of four run side by side.
#include "core/cpu_level.h"
#include "pcl/hue_saturation_rows.h"

#include <immintrin.h>

namespace rastrelle::hue_rows {

namespace {

inline constexpr size_t kPixels = 8;

struct Lanes {
    __m256d low, high;
};

RASTRELLE_AVX2 Lanes All(double value) { return Lanes{_mm256_set1_pd(value), _mm256_set1_pd(value)}; }

RASTRELLE_AVX2 Lanes Select(Lanes mask, Lanes chosen, Lanes otherwise) {
    return Lanes{_mm256_blendv_pd(otherwise.low, chosen.low, mask.low),
                 _mm256_blendv_pd(otherwise.high, chosen.high, mask.high)};
}

RASTRELLE_AVX2 Lanes Less(Lanes a, Lanes b) {
    return Lanes{_mm256_cmp_pd(a.low, b.low, _CMP_LT_OQ), _mm256_cmp_pd(a.high, b.high, _CMP_LT_OQ)};
}

RASTRELLE_AVX2 Lanes NotAbove(Lanes a, Lanes b) {
    return Lanes{_mm256_cmp_pd(a.low, b.low, _CMP_LE_OQ), _mm256_cmp_pd(a.high, b.high, _CMP_LE_OQ)};
}

RASTRELLE_AVX2 Lanes Equal(Lanes a, Lanes b) {
    return Lanes{_mm256_cmp_pd(a.low, b.low, _CMP_EQ_OQ), _mm256_cmp_pd(a.high, b.high, _CMP_EQ_OQ)};
}

RASTRELLE_AVX2 Lanes Add(Lanes a, Lanes b) { return {_mm256_add_pd(a.low, b.low), _mm256_add_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Sub(Lanes a, Lanes b) { return {_mm256_sub_pd(a.low, b.low), _mm256_sub_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Mul(Lanes a, Lanes b) { return {_mm256_mul_pd(a.low, b.low), _mm256_mul_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Div(Lanes a, Lanes b) { return {_mm256_div_pd(a.low, b.low), _mm256_div_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Max(Lanes a, Lanes b) { return {_mm256_max_pd(a.low, b.low), _mm256_max_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Min(Lanes a, Lanes b) { return {_mm256_min_pd(a.low, b.low), _mm256_min_pd(a.high, b.high)}; }
RASTRELLE_AVX2 Lanes Floor(Lanes a) { return Lanes{_mm256_floor_pd(a.low), _mm256_floor_pd(a.high)}; }

// The unit value of byte `shift` / 8 of each of four pixels.
RASTRELLE_AVX2 __m256d Unit(__m128i pixels, int shift) {
    const __m128i bytes = _mm_and_si128(_mm_srl_epi32(pixels, _mm_cvtsi32_si128(shift)), _mm_set1_epi32(0xff));
    const __m256d repeated = _mm256_mul_pd(_mm256_cvtepi32_pd(bytes), _mm256_set1_pd(kByteRepeated));
    return _mm256_mul_pd(repeated, _mm256_set1_pd(kRepeatedToUnit));
}

RASTRELLE_AVX2 Lanes Unit(__m256i pixels, int shift) {
    return Lanes{Unit(_mm256_castsi256_si128(pixels), shift), Unit(_mm256_extracti128_si256(pixels, 1), shift)};
}

// The fold of a negative hue by a whole turn, in RGBtoHLS and HLStoRGB alike.
RASTRELLE_AVX2 Lanes UpFolded(Lanes h) { return Select(Less(h, All(0.0)), Add(h, All(1.0)), h); }

struct Hls {
    Lanes hue, lightness, saturation;
};

// FCColor::RGBtoHLS, lane by lane.
RASTRELLE_AVX2 Hls ToHls(Lanes r, Lanes g, Lanes b) {
    const Lanes max = Max(Max(r, g), b);
    const Lanes min = Min(Min(r, g), b);
    const Lanes lightness = Mul(All(0.5), Add(max, min));
    const Lanes grey = Equal(max, min);
    const Lanes d = Sub(max, min);
    const Lanes lower = Less(lightness, All(0.5));
    const Lanes saturation = Div(d, Select(lower, Add(max, min), Sub(Sub(All(2.0), max), min)));
    const Lanes redTop = Equal(r, max);
    const Lanes greenTop = Equal(g, max);
    const Lanes q = Div(Select(redTop, Sub(g, b), Select(greenTop, Sub(b, r), Sub(r, g))), d);
    Lanes hue = Select(redTop, q, Add(q, Select(greenTop, All(2.0), All(4.0))));
    hue = Div(hue, All(6.0));
    hue = UpFolded(hue);
    const Lanes zero = All(0.0);
    return Hls{Select(grey, zero, hue), lightness, Select(grey, zero, saturation)};
}

// One channel of FCColor::HLStoRGB, lane by lane, for a hue of 0 or more (that is, all but
// blue's, which UpFolded takes first): the hue folded down from 1..2, then the last of the
// four pieces whose test passes, tried from the last to the first. The rising and the falling
// piece are one expression of the hue or of 2/3 less it, so it is worked out once.
[[gnu::always_inline]] RASTRELLE_AVX2 inline Lanes Channel(Lanes m1, Lanes m2, Lanes h) {
    h = Select(Less(All(1.0), h), Sub(h, All(1.0)), h);
    const Lanes rising = Less(h, All(kRisingEnd));
    const Lanes along = Select(rising, h, Sub(All(kTwoThirds), h));
    const Lanes ramp = Add(Mul(Mul(Sub(m2, m1), along), All(6.0)), m1);
    Lanes value = Select(Less(h, All(kFallingEnd)), ramp, m1);
    value = Select(Less(h, All(kTopEnd)), m2, value);
    return Select(rising, ramp, value);
}

// ClampByte(TruncToInt(unit * 255.0)) for each lane: the truncating conversion gives INT_MIN
// where TruncToInt does, and the saturating packs of the caller clamp.
RASTRELLE_AVX2 __m256i Scaled(Lanes unit) {
    const Lanes scaled = Mul(unit, All(255.0));
    return _mm256_set_m128i(_mm256_cvttpd_epi32(scaled.high), _mm256_cvttpd_epi32(scaled.low));
}

// Eight pixels in HLS, their hue scaled and folded and the pieces of their channels set up:
// everything before HLStoRGB's channels. Analyse and Compose stay out of line: merged into one
// loop body, the two halves spill far more than the lanes the calls pass.
struct Analysed {
    __m256i pixels;
    Lanes hue, m1, m2;
};

[[gnu::noinline]] RASTRELLE_AVX2 Analysed Analyse(__m256i pixels, const HueSaturationScale& scale) {
    Hls hls = ToHls(Unit(pixels, 16), Unit(pixels, 8), Unit(pixels, 0));
    if (scale.huePercent != kUnchanged) hls.hue = Div(Mul(All(scale.huePercent), hls.hue), All(100.0));
    if (scale.satPercent != kUnchanged)
        hls.saturation = Div(Mul(All(scale.satPercent), hls.saturation), All(100.0));
    Lanes hue = hls.hue;
    if (scale.huePercent > kLargestUnfoldedPercent)
        hue = Select(Less(All(kLastFoldedHue), Add(hue, All(kOneThird))), Sub(hue, Floor(hue)), hue);
    // A saturation of 0 gives m1 = m2 = L exactly, and every piece of a channel is then L: the
    // grey that HLStoRGB returns for it comes out of the channels themselves.
    const Lanes l = hls.lightness, s = hls.saturation;
    const Lanes m2 = Select(NotAbove(l, All(0.5)), Mul(Add(s, All(1.0)), l), Sub(Add(s, l), Mul(l, s)));
    return Analysed{pixels, hue, Sub(Add(l, l), m2), m2};
}

// The channels of analysed pixels, with the pixels' alpha.
[[gnu::noinline]] RASTRELLE_AVX2 __m256i Compose(const Analysed& a) {
    const __m256i red = Scaled(Channel(a.m1, a.m2, Add(a.hue, All(kOneThird))));
    const __m256i green = Scaled(Channel(a.m1, a.m2, a.hue));
    const __m256i blue = Scaled(Channel(a.m1, a.m2, UpFolded(Sub(a.hue, All(kOneThird)))));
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
RASTRELLE_AVX2 void Avx2(uint8_t* p, size_t count, const HueSaturationScale& scale) {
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
