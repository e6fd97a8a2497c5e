// The byte-level row steps in AVX2: 32 bytes at a time.
#include <kxipp/cpu.h>

#include "pcl/pixel_row_kernels.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>

#include "pcl/pixel_row_lanes.h"

namespace rastrelle::pixel_rows {

const PixelRowKernels kAvx2 = kLaneKernels<kxipp::Avx2Lanes>;

}  // namespace rastrelle::pixel_rows

KXIPP_AVX2_END
