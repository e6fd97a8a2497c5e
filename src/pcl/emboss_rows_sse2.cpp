// The emboss along a 32-bit row in SSE2: four pixels at a time.
#include "pcl/emboss_lanes.h"
#include "pcl/emboss_rows.h"

namespace rastrelle::emboss_rows {

void Sse2(uint8_t* pixels, int count, int level) {
    const EmbossLanes lanes(VectorLevel(level));
    int x = 0;
    for (; x + 4 <= count; x += 4) lanes.Four(pixels + 4 * x);
    Scalar(pixels + 4 * x, count - x, level);
}

}  // namespace rastrelle::emboss_rows
