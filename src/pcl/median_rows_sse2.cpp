// The SSE2 median row kernels, 16 keys at a time.
#include "pcl/median_rows.h"

#include <kxipp/lanes_sse2.h>

#include "pcl/median_key_lanes.h"
#include "pcl/median_row_kernels.h"

namespace rastrelle {

const MedianRowForms kMedianSse2Rows{median_keys::Keys<kxipp::Sse2Lanes>, PlainMedianColours,
                                     MiddleForm<KeyLanes<16>>};

}  // namespace rastrelle
