// The row kernels of the median filters, 16 or 32 bytes at a time where the processor allows.
#pragma once

#include "ipp_types.h"

#include <cstddef>

namespace kxipp {

// The kernels of one level; every level gives identical bytes. Each writes n bytes.
struct MedianRows {
    // out[i] = the median of a[i], b[i], c[i].
    void (*three)(const Ipp8u* a, const Ipp8u* b, const Ipp8u* c, Ipp8u* out, std::ptrdiff_t n);
    // Bytes 0 to 2 of each pixel: the median of up[i], mid[i - 4], mid[i], mid[i + 4], down[i].
    void (*cross)(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, Ipp8u* out, std::ptrdiff_t n);
    // A square median of side 3 or 5 in two steps. sort: sorted[r][i] = rank r of the column
    // rows[0][i] .. rows[side - 1][i]. select: out[i] = the median of the block whose sorted
    // columns start at bytes i, i + 4, .. i + 4 (side - 1) of sorted. At the plain level the
    // 5 x 5 pair is null: its reference is the running histogram of any mask.
    void (*sort3)(const Ipp8u* const* rows, Ipp8u* const* sorted, std::ptrdiff_t n);
    void (*select9)(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t n);
    void (*sort5)(const Ipp8u* const* rows, Ipp8u* const* sorted, std::ptrdiff_t n);
    void (*select25)(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t n);
};

// The kernels of the level in force.
const MedianRows& PickMedianRows();

}  // namespace kxipp
