// The scalar form of the byte-level row steps, and the pick among the forms.
#include "pcl/pixel_row_kernels.h"

#include "core/cpu_level.h"

namespace rastrelle {

namespace pixel_rows {

namespace {

uint8_t PatternByte(uint32_t pattern, size_t i) { return static_cast<uint8_t>(pattern >> (8 * (i % 4))); }

}  // namespace

void MaskBytesScalar(uint8_t* p, size_t n, uint32_t keep, uint32_t flip) {
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>((p[i] & PatternByte(keep, i)) ^ PatternByte(flip, i));
}

const PixelRowKernels kScalar{MaskBytesScalar};

}  // namespace pixel_rows

const PixelRowKernels& PickPixelRowKernels() {
    return *PickForm(
        LevelForms<const PixelRowKernels*>{&pixel_rows::kScalar, &pixel_rows::kSse2, &pixel_rows::kAvx2});
}

}  // namespace rastrelle
