// The row kernels of the median filters at each level: plain C++ (the reference, always built),
// SSE2 and AVX2.
#pragma once

#include "filters/median_rows.h"

namespace kxipp {

extern const MedianRows kScalarMedianRows;
extern const MedianRows kSse2MedianRows;
extern const MedianRows kAvx2MedianRows;

}  // namespace kxipp
