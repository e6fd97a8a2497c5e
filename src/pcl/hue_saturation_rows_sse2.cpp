// The hue and saturation rows in SSE2: two pixels at a time, one in each double lane.
#include "pcl/hue_saturation_rows.h"

#include <emmintrin.h>

namespace rastrelle::hue_rows {

namespace {

inline constexpr size_t kPixels = 2;

using Lanes = __m128d;

Lanes All(double value) { return _mm_set1_pd(value); }

Lanes Select(Lanes mask, Lanes chosen, Lanes otherwise) {
    return _mm_or_pd(_mm_and_pd(mask, chosen), _mm_andnot_pd(mask, otherwise));
}

Lanes Less(Lanes a, Lanes b) { return _mm_cmplt_pd(a, b); }
Lanes NotAbove(Lanes a, Lanes b) { return _mm_cmple_pd(a, b); }
Lanes Equal(Lanes a, Lanes b) { return _mm_cmpeq_pd(a, b); }

Lanes Add(Lanes a, Lanes b) { return _mm_add_pd(a, b); }
Lanes Sub(Lanes a, Lanes b) { return _mm_sub_pd(a, b); }
Lanes Mul(Lanes a, Lanes b) { return _mm_mul_pd(a, b); }
Lanes Div(Lanes a, Lanes b) { return _mm_div_pd(a, b); }
Lanes Max(Lanes a, Lanes b) { return _mm_max_pd(a, b); }
Lanes Min(Lanes a, Lanes b) { return _mm_min_pd(a, b); }

// floor by truncation, which is floor for the only lanes whose floor is used: scaled hues,
// which are 0 or more and below 2^31.
Lanes Floor(Lanes value) { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(value)); }

#define RASTRELLE_LANE_FORM
#include "pcl/hue_saturation_lanes.h"
#undef RASTRELLE_LANE_FORM

// The unit value of byte `channel` of each of the two pixels.
Lanes Unit(const uint8_t* pixels, int channel) {
    const Lanes bytes = _mm_cvtepi32_pd(_mm_setr_epi32(pixels[channel], pixels[4 + channel], 0, 0));
    return Mul(Mul(bytes, All(kByteRepeated)), All(kRepeatedToUnit));
}

// ClampByte(TruncToInt(unit * 255.0)) for each lane, as bytes 0 and 1: the truncating
// conversion gives INT_MIN where TruncToInt does, and the saturating packs clamp.
__m128i ToBytes(Lanes unit) {
    const __m128i ints = _mm_cvttpd_epi32(Mul(unit, All(255.0)));
    return _mm_packus_epi16(_mm_packs_epi32(ints, ints), _mm_setzero_si128());
}

void TwoPixels(uint8_t* pixels, const HueSaturationScale& scale) {
    Hls hls = ToHls(Unit(pixels, 2), Unit(pixels, 1), Unit(pixels, 0));
    Scale(hls, scale);
    const Levels levels = LevelsOf(hls);
    const __m128i blueGreen = _mm_unpacklo_epi8(ToBytes(BlueOf(hls.hue, levels)), ToBytes(GreenOf(hls.hue, levels)));
    const __m128i red = _mm_unpacklo_epi8(ToBytes(RedOf(hls.hue, levels)), _mm_setzero_si128());
    const __m128i colour = _mm_unpacklo_epi16(blueGreen, red);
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
