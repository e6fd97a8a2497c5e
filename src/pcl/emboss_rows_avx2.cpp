// The emboss along a 32-bit row in AVX2: eight pixels at a time, then four.
#include <kxipp/cpu.h>

#include "pcl/emboss_rows.h"

#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>
#include <kxipp/lanes_sse2.h>

#include "pcl/emboss_lanes.h"

namespace rastrelle::emboss_rows {

void Avx2(uint8_t* pixels, int count, int level) {
    const int vectorLevel = VectorLevel(level);
    const int eights = EmbossSteps<kxipp::Avx2Lanes>(pixels, 0, count, vectorLevel);
    const int x = EmbossSteps<kxipp::Sse2Lanes>(pixels, eights, count, vectorLevel);
    Scalar(pixels + 4 * x, count - x, level);
}

}  // namespace rastrelle::emboss_rows

KXIPP_AVX2_END
