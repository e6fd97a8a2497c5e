// The grey row steps in SSE2: four pixels at a time, each in a 32-bit lane.
#include "pcl/grey_row_kernels.h"

#include <kxipp/lanes_sse2.h>

#include "pcl/grey_row_lanes.h"

namespace rastrelle::grey_rows {

const GreyRowKernels kSse2 = kLaneKernels<kxipp::Sse2Lanes>;

}  // namespace rastrelle::grey_rows
