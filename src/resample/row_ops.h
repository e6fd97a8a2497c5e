// The per-row primitives of the resampling kernels: gathering samples through a column table,
// blending them horizontally, and blending two rows vertically.
#pragma once

#include <rastrelle/export.h>

#include <cstddef>
#include <cstdint>

namespace rastrelle::resample {

// Sampling of the destination columns within a source row: byte offsets of each column's
// sample and of its right neighbour, and the neighbour's weight.
struct ColumnTable {
    int count;
    // Leading columns whose neighbour is the very next sample in the row, so that both can be
    // read at once; the weight of a neighbour that is the sample itself is 0.
    int pairs;
    ptrdiff_t* first;
    ptrdiff_t* second;
    int16_t* frac;
};

// Samples of C bytes (C is 1, or 4 for blue, green, red, alpha).
// out[j] = the sample at first[j].
template <int C>
RASTRELLE_LOCAL void GatherRow(const uint8_t* row, const ptrdiff_t* first, int count, uint8_t* out);

// out[j] = Lerp(first[j], second[j], frac[j]) per byte; for C = 4 alpha is the first sample's.
template <int C>
RASTRELLE_LOCAL void InterpolateRow(const uint8_t* row, const ColumnTable& table, uint8_t* out);

// out = Lerp(top, bottom, frac) per byte over count samples; for C = 4 alpha is the top row's.
template <int C>
RASTRELLE_LOCAL void BlendRows(const uint8_t* top, const uint8_t* bottom, int frac, int count, uint8_t* out);

}  // namespace rastrelle::resample
