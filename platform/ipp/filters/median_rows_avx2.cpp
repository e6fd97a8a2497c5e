// The AVX2 median row kernels, 32 bytes at a time.
#include "filters/median_row_forms.h"
#include "ipp_types.h"

#include <cstddef>
#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

#include "core/lanes_avx2.h"
#include "filters/median_row_entries.h"

namespace kxipp {

const MedianRows kAvx2MedianRows = median::kEntries<Avx2Lanes>;

}  // namespace kxipp

#pragma GCC pop_options
