// The SSE2 Gauss row passes, 16 bytes a step.
#include <kxipp/lanes_sse2.h>

#include "filters/gauss_row_lanes.h"

namespace kxipp {

const GaussRows kSse2GaussRows = gauss::kLaneRows<Sse2Lanes>;

}  // namespace kxipp
