// The byte-level row steps in SSE2: 16 bytes at a time.
#include "pcl/pixel_row_kernels.h"

#include <emmintrin.h>

namespace rastrelle::pixel_rows {

namespace {

inline constexpr size_t kLane = 16;

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

void MaskBytesSse2(uint8_t* p, size_t n, uint32_t keep, uint32_t flip) {
    const __m128i keepLanes = _mm_set1_epi32(static_cast<int>(keep));
    const __m128i flipLanes = _mm_set1_epi32(static_cast<int>(flip));
    size_t i = 0;
    for (; i + kLane <= n; i += kLane) Store(p + i, _mm_xor_si128(_mm_and_si128(Load(p + i), keepLanes), flipLanes));
    MaskBytesScalar(p + i, n - i, keep, flip);
}

void SwapBytesSse2(uint8_t* a, uint8_t* b, size_t n) {
    size_t i = 0;
    for (; i + kLane <= n; i += kLane) {
        const __m128i x = Load(a + i);
        Store(a + i, Load(b + i));
        Store(b + i, x);
    }
    SwapBytesScalar(a + i, b + i, n - i);
}

__m128i Reversed(__m128i pixels) { return _mm_shuffle_epi32(pixels, _MM_SHUFFLE(0, 1, 2, 3)); }

// Four pixels from the front of a with the four at the back of b at a time; the rest one by
// one.
void SwapMirroredSse2(uint8_t* a, uint8_t* b, int count) {
    constexpr int kPixels = kLane / 4;
    int i = 0;
    for (; i + kPixels <= count; i += kPixels) {
        uint8_t* back = b + 4 * (count - i - kPixels);
        const __m128i front = Load(a + 4 * i);
        Store(a + 4 * i, Reversed(Load(back)));
        Store(back, Reversed(front));
    }
    SwapMirroredScalar(a + 4 * i, b, count - i);
}

}  // namespace

const PixelRowKernels kSse2{MaskBytesSse2, SwapBytesSse2, SwapMirroredSse2};

}  // namespace rastrelle::pixel_rows
