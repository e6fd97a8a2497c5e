// The AVX2 Gauss row passes, 32 bytes a step.
#include <kxipp/cpu.h>

#include "filters/gauss_rows.h"
#include "ipp_types.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>
#include "filters/gauss_row_lanes.h"

namespace kxipp {

const GaussRows kAvx2GaussRows = gauss::kLaneRows<Avx2Lanes>;

}  // namespace kxipp

KXIPP_AVX2_END
