// The mosaic's block sums along one row of 32-bit pixels, in scalar and SSE2 forms that give
// identical sums: for each block, blue, green and red weighted by alpha, then alpha, in 32-bit
// lanes, which blocks of up to 181 pixels a side cannot overflow.
#pragma once

#include <cstdint>

namespace rastrelle {

// Adds to sums[4 k .. 4 k + 3] the sums of block k < blocks, the pixels x0 + k * block up to
// the next block or the row's end at width, of the row at line.
using MosaicRowSums = void (*)(const uint8_t* line, int x0, int block, int blocks, int width, uint32_t* sums);

// The form for the level in force.
MosaicRowSums PickMosaicRowSums();

namespace mosaic_sums {

void Scalar(const uint8_t* line, int x0, int block, int blocks, int width, uint32_t* sums);
void Sse2(const uint8_t* line, int x0, int block, int blocks, int width, uint32_t* sums);

}  // namespace mosaic_sums

}  // namespace rastrelle
