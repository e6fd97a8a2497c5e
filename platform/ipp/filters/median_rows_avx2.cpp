// The AVX2 median row kernels, 32 bytes at a time.
#include <kxipp/cpu.h>

#include "filters/median_row_forms.h"
#include "ipp_types.h"

#include <cstddef>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>
#include "filters/median_row_entries.h"

namespace kxipp {

const MedianRows kAvx2MedianRows = median::kEntries<Avx2Lanes>;

}  // namespace kxipp

KXIPP_AVX2_END
