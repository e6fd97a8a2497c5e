// The AVX2 row kernels of erosion and dilation, 32 bytes at a time.
#include <kxipp/cpu.h>

#include "ipp_types.h"
#include "morphology/pick_row_forms.h"

#include <cstddef>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>
#include "morphology/pick_row_entries.h"

namespace kxipp {

const MorphRows kAvx2MorphRows = morphology::kEntries<Avx2Lanes>;

}  // namespace kxipp

KXIPP_AVX2_END
