// The hue and saturation rows in SSE2: two pixels at a time, one in each double lane, with the
// same operations as the AVX2 form.
#include "pcl/hue_saturation_rows.h"

#include <emmintrin.h>

#include <cstring>

namespace rastrelle::hue_rows {

namespace {

inline constexpr size_t kPixels = 2;

using Lanes = __m128d;

Lanes All(double value) { return _mm_set1_pd(value); }

Lanes Select(Lanes mask, Lanes chosen, Lanes otherwise) {
    return _mm_or_pd(_mm_and_pd(mask, chosen), _mm_andnot_pd(mask, otherwise));
}

Lanes Less(Lanes a, Lanes b) { return _mm_cmplt_pd(a, b); }
Lanes Equal(Lanes a, Lanes b) { return _mm_cmpeq_pd(a, b); }

Lanes Add(Lanes a, Lanes b) { return _mm_add_pd(a, b); }
Lanes Sub(Lanes a, Lanes b) { return _mm_sub_pd(a, b); }
Lanes Mul(Lanes a, Lanes b) { return _mm_mul_pd(a, b); }
Lanes Div(Lanes a, Lanes b) { return _mm_div_pd(a, b); }

// The unit value of byte `channel` of each of the two pixels.
Lanes Unit(const uint8_t* pixels, int channel) {
    const Lanes bytes = _mm_cvtepi32_pd(_mm_setr_epi32(pixels[channel], pixels[4 + channel], 0, 0));
    return Mul(Mul(bytes, All(kByteRepeated)), All(kRepeatedToUnit));
}

// floor for lanes of 0 or more below 2^31, the only ones whose floor is used: truncation.
Lanes FloorOfPositive(Lanes value) { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(value)); }

// The fold of a negative hue by a whole turn, in RGBtoHLS and HLStoRGB alike.
Lanes UpFolded(Lanes h) { return Select(Less(h, All(0.0)), Add(h, All(1.0)), h); }

struct Hls {
    Lanes hue, lightness, saturation;
};

// FCColor::RGBtoHLS, lane by lane.
Hls ToHls(Lanes r, Lanes g, Lanes b) {
    const Lanes max = _mm_max_pd(_mm_max_pd(r, g), b);
    const Lanes min = _mm_min_pd(_mm_min_pd(r, g), b);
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
Lanes Channel(Lanes m1, Lanes m2, Lanes h) {
    h = Select(Less(All(1.0), h), Sub(h, All(1.0)), h);
    const Lanes rising = Less(h, All(kRisingEnd));
    const Lanes along = Select(rising, h, Sub(All(kTwoThirds), h));
    const Lanes ramp = Add(Mul(Mul(Sub(m2, m1), along), All(6.0)), m1);
    Lanes value = Select(Less(h, All(kFallingEnd)), ramp, m1);
    value = Select(Less(h, All(kTopEnd)), m2, value);
    return Select(rising, ramp, value);
}

// ClampByte(TruncToInt(unit * 255.0)) for each lane, as bytes 0 and 1: the truncating
// conversion gives INT_MIN where TruncToInt does, and the saturating packs clamp.
__m128i Scaled(Lanes unit) {
    const __m128i ints = _mm_cvttpd_epi32(Mul(unit, All(255.0)));
    return _mm_packus_epi16(_mm_packs_epi32(ints, ints), _mm_setzero_si128());
}

void TwoPixels(uint8_t* pixels, const HueSaturationScale& scale) {
    Hls hls = ToHls(Unit(pixels, 2), Unit(pixels, 1), Unit(pixels, 0));
    if (scale.huePercent != kUnchanged) hls.hue = Div(Mul(All(scale.huePercent), hls.hue), All(100.0));
    if (scale.satPercent != kUnchanged)
        hls.saturation = Div(Mul(All(scale.satPercent), hls.saturation), All(100.0));
    Lanes hue = hls.hue;
    if (scale.huePercent > kLargestUnfoldedPercent)
        hue = Select(Less(All(kLastFoldedHue), Add(hue, All(kOneThird))), Sub(hue, FloorOfPositive(hue)),
                     hue);

    // A saturation of 0 gives m1 = m2 = L exactly, and every piece of a channel is then L: the
    // grey that HLStoRGB returns for it comes out of the channels themselves.
    const Lanes l = hls.lightness, s = hls.saturation;
    const Lanes m2 = Select(_mm_cmple_pd(l, All(0.5)), Mul(Add(s, All(1.0)), l), Sub(Add(s, l), Mul(l, s)));
    const Lanes m1 = Sub(Add(l, l), m2);
    const __m128i red = Scaled(Channel(m1, m2, Add(hue, All(kOneThird))));
    const __m128i green = Scaled(Channel(m1, m2, hue));
    const __m128i blue = Scaled(Channel(m1, m2, UpFolded(Sub(hue, All(kOneThird)))));

    const __m128i colour =
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(blue, green), _mm_unpacklo_epi8(red, _mm_setzero_si128()));
    __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels));
    words = _mm_or_si128(_mm_and_si128(words, _mm_set1_epi32(static_cast<int>(0xff000000u))), colour);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), words);
}

}  // namespace

void Sse2(uint8_t* p, size_t count, const HueSaturationScale& scale) {
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) TwoPixels(p, scale);
    Scalar(p, count - i, scale);
}

}  // namespace rastrelle::hue_rows
