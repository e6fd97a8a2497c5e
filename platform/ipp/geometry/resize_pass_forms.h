// The resampling passes at each level: plain C++ (the reference, always built), SSE2 (always there
// on x86-64) and AVX2 (taken when the processor has it).
#pragma once

#include "geometry/resize_passes.h"

namespace kxipp {

extern const ResizePasses kScalarResizePasses;
extern const ResizePasses kSse2ResizePasses;
extern const ResizePasses kAvx2ResizePasses;

}  // namespace kxipp
