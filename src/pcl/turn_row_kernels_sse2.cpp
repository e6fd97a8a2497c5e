// The quarter turn's rows in SSE2: tiles of 4 x 4 pixels turned in four lanes.
#include "pcl/turn_row_kernels.h"

#include <kxipp/lanes_sse2.h>

#include "pcl/turn_row_lanes.h"

namespace rastrelle::turn_rows {

void TurnRowsSse2(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                  int width, int rows) {
    TurnRows<kxipp::Sse2Lanes, TurnRowsScalar>(source, across, along, out, outNext, width, rows);
}

const TurnRowKernels kSse2{TurnRowsSse2};

}  // namespace rastrelle::turn_rows
