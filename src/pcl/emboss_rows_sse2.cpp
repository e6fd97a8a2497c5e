// The emboss along a 32-bit row in SSE2: four pixels at a time.
#include "pcl/emboss_rows.h"

#include <kxipp/lanes_sse2.h>

#include "pcl/emboss_lanes.h"

namespace rastrelle::emboss_rows {

void Sse2(uint8_t* pixels, int count, int level) {
    const int x = EmbossSteps<kxipp::Sse2Lanes>(pixels, 0, count, VectorLevel(level));
    Scalar(pixels + 4 * x, count - x, level);
}

}  // namespace rastrelle::emboss_rows
