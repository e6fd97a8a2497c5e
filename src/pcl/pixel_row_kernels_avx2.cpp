// The byte-level row steps in AVX2: 32 bytes at a time.
#include <kxipp/cpu.h>

#include "pcl/pixel_row_kernels.h"

#include <immintrin.h>

namespace rastrelle::pixel_rows {

namespace {

inline constexpr size_t kLane = 32;
// Vectors per turn of the loops that stream through a row.
inline constexpr size_t kUnroll = 4;

KXIPP_AVX2 __m256i Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

KXIPP_AVX2 void Store(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

KXIPP_AVX2 __m256i Masked(const uint8_t* p, __m256i keep, __m256i flip) {
    return _mm256_xor_si256(_mm256_and_si256(Load(p), keep), flip);
}

KXIPP_AVX2 void MaskBytesAvx2(uint8_t* p, size_t n, uint32_t keep, uint32_t flip) {
    const __m256i keepLanes = _mm256_set1_epi32(static_cast<int>(keep));
    const __m256i flipLanes = _mm256_set1_epi32(static_cast<int>(flip));
    size_t i = 0;
    for (; i + kUnroll * kLane <= n; i += kUnroll * kLane) {
        const __m256i a = Masked(p + i, keepLanes, flipLanes);
        const __m256i b = Masked(p + i + kLane, keepLanes, flipLanes);
        const __m256i c = Masked(p + i + 2 * kLane, keepLanes, flipLanes);
        const __m256i d = Masked(p + i + 3 * kLane, keepLanes, flipLanes);
        Store(p + i, a);
        Store(p + i + kLane, b);
        Store(p + i + 2 * kLane, c);
        Store(p + i + 3 * kLane, d);
    }
    for (; i + kLane <= n; i += kLane) Store(p + i, Masked(p + i, keepLanes, flipLanes));
    MaskBytesScalar(p + i, n - i, keep, flip);
}

KXIPP_AVX2 void SwapBytesAvx2(uint8_t* a, uint8_t* b, size_t n) {
    size_t i = 0;
    for (; i + kLane <= n; i += kLane) {
        const __m256i x = Load(a + i);
        Store(a + i, Load(b + i));
        Store(b + i, x);
    }
    SwapBytesScalar(a + i, b + i, n - i);
}

KXIPP_AVX2 __m256i Reversed(__m256i pixels) {
    return _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

KXIPP_AVX2 void SwapMirroredAvx2(uint8_t* a, uint8_t* b, int count) {
    constexpr int kPixels = kLane / 4;
    int i = 0;
    for (; i + kPixels <= count; i += kPixels) {
        uint8_t* back = b + 4 * (count - i - kPixels);
        const __m256i front = Load(a + 4 * i);
        Store(a + 4 * i, Reversed(Load(back)));
        Store(back, Reversed(front));
    }
    SwapMirroredScalar(a + 4 * i, b, count - i);
}

}  // namespace

const PixelRowKernels kAvx2{MaskBytesAvx2, SwapBytesAvx2, SwapMirroredAvx2};

}  // namespace rastrelle::pixel_rows
