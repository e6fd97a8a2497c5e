// The quarter turn's rows in AVX2: tiles of 8 x 8 pixels turned in eight lanes.
#include <kxipp/cpu.h>

#include "pcl/turn_row_kernels.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>

#include "pcl/turn_row_lanes.h"

namespace rastrelle::turn_rows {

const TurnRowKernels kAvx2{TurnRows<kxipp::Avx2Lanes, TurnRowsSse2>};

}  // namespace rastrelle::turn_rows

KXIPP_AVX2_END
