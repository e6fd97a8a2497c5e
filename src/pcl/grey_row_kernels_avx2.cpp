// The grey row steps in AVX2: eight pixels at a time, each in a 32-bit lane.
#include <kxipp/cpu.h>

#include "pcl/grey_row_kernels.h"
#include "pcl/pixel_channels.h"

#include <immintrin.h>

#include <algorithm>

namespace rastrelle::grey_rows {

namespace {

inline constexpr size_t kPixels = 8;

KXIPP_AVX2 __m256i Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

KXIPP_AVX2 void Store(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// The grey level of each pixel, in the low byte of its lane. Each weighted channel and their
// sum fit the low 16 bits of the lane, whose high half stays 0.
KXIPP_AVX2 __m256i GreyLevels(__m256i pixels) {
    const __m256i byte = _mm256_set1_epi32(0xff);
    const __m256i blue = _mm256_and_si256(pixels, byte);
    const __m256i green = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), byte);
    const __m256i red = _mm256_and_si256(_mm256_srli_epi32(pixels, 16), byte);
    const __m256i sum = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(blue, _mm256_set1_epi32(kBlueGreyWeight)),
                         _mm256_mullo_epi16(green, _mm256_set1_epi32(kGreenGreyWeight))),
        _mm256_mullo_epi16(red, _mm256_set1_epi32(kRedGreyWeight)));
    return _mm256_srli_epi32(_mm256_mulhi_epu16(sum, _mm256_set1_epi32(kHundredth)), kHundredthShift - 16);
}

// The pixels' alpha with the lanes' low bytes in blue, green and red.
KXIPP_AVX2 __m256i WithColourOf(__m256i pixels, __m256i levels) {
    const __m256i alpha = _mm256_and_si256(pixels, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    const __m256i two = _mm256_or_si256(levels, _mm256_slli_epi32(levels, 8));
    return _mm256_or_si256(alpha, _mm256_or_si256(two, _mm256_slli_epi32(levels, 16)));
}

KXIPP_AVX2 void GreyAvx2(uint8_t* p, size_t count) {
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const __m256i pixels = Load(p);
        Store(p, WithColourOf(pixels, GreyLevels(pixels)));
    }
    GreyScalar(p, count - i);
}

// A level below 0 or above 254 decides the same for every grey level as -1 or 255.
KXIPP_AVX2 void ThresholdAvx2(uint8_t* p, size_t count, int level) {
    const __m256i limit = _mm256_set1_epi32(std::clamp(level, -1, 255));
    const __m256i white = _mm256_set1_epi32(0xff);
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const __m256i pixels = Load(p);
        Store(p, WithColourOf(pixels, _mm256_and_si256(_mm256_cmpgt_epi32(GreyLevels(pixels), limit), white)));
    }
    ThresholdScalar(p, count - i, level);
}

}  // namespace

const GreyRowKernels kAvx2{GreyAvx2, ThresholdAvx2};

}  // namespace rastrelle::grey_rows
