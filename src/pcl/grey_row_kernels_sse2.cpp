// The grey row steps in SSE2: four pixels at a time, each in a 32-bit lane.
#include "pcl/grey_row_kernels.h"
#include "pcl/pixel_channels.h"

#include <emmintrin.h>

#include <algorithm>

namespace rastrelle::grey_rows {

namespace {

inline constexpr size_t kPixels = 4;

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The grey level of each pixel, in the low byte of its lane. Each weighted channel and their
// sum fit the low 16 bits of the lane, whose high half stays 0.
__m128i GreyLevels(__m128i pixels) {
    const __m128i byte = _mm_set1_epi32(0xff);
    const __m128i blue = _mm_and_si128(pixels, byte);
    const __m128i green = _mm_and_si128(_mm_srli_epi32(pixels, 8), byte);
    const __m128i red = _mm_and_si128(_mm_srli_epi32(pixels, 16), byte);
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(blue, _mm_set1_epi32(kBlueGreyWeight)),
                      _mm_mullo_epi16(green, _mm_set1_epi32(kGreenGreyWeight))),
        _mm_mullo_epi16(red, _mm_set1_epi32(kRedGreyWeight)));
    return _mm_srli_epi32(_mm_mulhi_epu16(sum, _mm_set1_epi32(kHundredth)), kHundredthShift - 16);
}

// The pixels' alpha with the lanes' low bytes in blue, green and red.
__m128i WithColourOf(__m128i pixels, __m128i levels) {
    const __m128i alpha = _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    const __m128i two = _mm_or_si128(levels, _mm_slli_epi32(levels, 8));
    return _mm_or_si128(alpha, _mm_or_si128(two, _mm_slli_epi32(levels, 16)));
}

void GreySse2(uint8_t* p, size_t count) {
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const __m128i pixels = Load(p);
        Store(p, WithColourOf(pixels, GreyLevels(pixels)));
    }
    GreyScalar(p, count - i);
}

// A level below 0 or above 254 decides the same for every grey level as -1 or 255.
void ThresholdSse2(uint8_t* p, size_t count, int level) {
    const __m128i limit = _mm_set1_epi32(std::clamp(level, -1, 255));
    const __m128i white = _mm_set1_epi32(0xff);
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const __m128i pixels = Load(p);
        Store(p, WithColourOf(pixels, _mm_and_si128(_mm_cmpgt_epi32(GreyLevels(pixels), limit), white)));
    }
    ThresholdScalar(p, count - i, level);
}

}  // namespace

const GreyRowKernels kSse2{GreySse2, ThresholdSse2};

}  // namespace rastrelle::grey_rows
