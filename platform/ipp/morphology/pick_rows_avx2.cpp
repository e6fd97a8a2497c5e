// The AVX2 row kernels of erosion and dilation, 32 bytes at a time.
#include "ipp_types.h"
#include "morphology/pick_row_forms.h"

#include <cstddef>
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

#include "core/lanes_avx2.h"
#include "morphology/pick_row_entries.h"

namespace kxipp {

const MorphRows kAvx2MorphRows = morphology::kEntries<Avx2Lanes>;

}  // namespace kxipp

#pragma GCC pop_options
