// The byte-level row steps in SSE2: 16 bytes at a time.
#include "pcl/pixel_row_kernels.h"

#include <kxipp/lanes_sse2.h>

#include "pcl/pixel_row_lanes.h"

namespace rastrelle::pixel_rows {

const PixelRowKernels kSse2 = kLaneKernels<kxipp::Sse2Lanes>;

}  // namespace rastrelle::pixel_rows
