// The span of a destination row that a warp can write: every pixel of the row outside it is one
// that the per-pixel reference leaves alone, so only the span needs sampling.
#pragma once

#include "geometry/warp_pixel.h"

namespace kxipp {

struct WarpSpan {
    int begin, end;  // pixels [begin, end) of the row; empty when begin >= end
};

// The span of row y within columns [left, right).
WarpSpan RowSpan(const WarpPlan& plan, int y, int left, int right);

}  // namespace kxipp
