// The scalar form of the byte-level row steps, and the pick among the forms.
#include "pcl/pixel_row_kernels.h"

#include <kxipp/forms.h>

#include <algorithm>

namespace rastrelle {

namespace pixel_rows {

namespace {

// Shifting takes the low byte first whatever the machine's byte order: 0xFF000000 gives 0 for i =
// 0 to 2 and 255 for i = 3.
uint8_t PatternByte(uint32_t pattern, size_t i) { return static_cast<uint8_t>(pattern >> (8 * (i % 4))); }

}  // namespace

void MaskBytesScalar(uint8_t* p, size_t n, uint32_t keep, uint32_t flip) {
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>((p[i] & PatternByte(keep, i)) ^ PatternByte(flip, i));
}

void SwapBytesScalar(uint8_t* a, uint8_t* b, size_t n) { std::swap_ranges(a, a + n, b); }

// With count 3, pixel 0 of a meets pixel 2 of b; the four bytes within a pixel keep their order.
void SwapMirroredScalar(uint8_t* a, uint8_t* b, int count) {
    for (int i = 0; i < count; ++i) std::swap_ranges(a + 4 * i, a + 4 * i + 4, b + 4 * (count - 1 - i));
}

// The header's extern declaration gives this const object external linkage.
const PixelRowKernels kScalar{MaskBytesScalar, SwapBytesScalar, SwapMirroredScalar};

}  // namespace pixel_rows

const PixelRowKernels& PickPixelRowKernels() {
    return *kxipp::Pick(
        kxipp::Forms<const PixelRowKernels*>{&pixel_rows::kScalar, &pixel_rows::kSse2, &pixel_rows::kAvx2});
}

}  // namespace rastrelle
