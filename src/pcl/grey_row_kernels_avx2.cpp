// The grey row steps in AVX2: eight pixels at a time, each in a 32-bit lane.
#include <kxipp/cpu.h>

#include "pcl/grey_row_kernels.h"
#include "pcl/pixel_channels.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>

#include "pcl/grey_row_lanes.h"

namespace rastrelle::grey_rows {

const GreyRowKernels kAvx2 = kLaneKernels<kxipp::Avx2Lanes>;

}  // namespace rastrelle::grey_rows

KXIPP_AVX2_END
