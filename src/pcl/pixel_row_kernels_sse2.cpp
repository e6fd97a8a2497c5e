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

}  // namespace

const PixelRowKernels kSse2{MaskBytesSse2};

}  // namespace rastrelle::pixel_rows
