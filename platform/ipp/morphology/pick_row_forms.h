// The row kernels of erosion and dilation at each level: plain C++ (the reference, always built),
// SSE2 and AVX2.
#pragma once

#include "morphology/pick_rows.h"

namespace kxipp {

extern const MorphRows kScalarMorphRows;
extern const MorphRows kSse2MorphRows;
extern const MorphRows kAvx2MorphRows;

}  // namespace kxipp
