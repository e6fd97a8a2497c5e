// Two-pass resampling of a 4-channel image with one filter per axis.
#pragma once

#include "geometry/resize_filter.h"

#include <cstdint>

namespace kxipp {

// Writes the columns and rows the filters cover. src and dst point at pixel (0, 0) of their
// images; filter indices are absolute. The pass order with the smaller cost is taken: columns
// first when each source row's horizontal result can be reused by several output rows
// (enlarging), rows first otherwise (reducing). Throws std::bad_alloc when scratch memory is short.
void ResampleSeparable(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, const AxisFilter& columns,
                       const AxisFilter& rows);

}  // namespace kxipp
