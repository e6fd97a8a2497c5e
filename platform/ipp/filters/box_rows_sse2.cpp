// The SSE2 box row passes, 16 bytes a step.
#include <kxipp/lanes_sse2.h>

#include "filters/box_row_lanes.h"

namespace kxipp {

const BoxRows kSse2BoxRows = box::kLaneRows<Sse2Lanes>;

}  // namespace kxipp
