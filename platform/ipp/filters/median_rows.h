// The row kernels of the median filters, 16 or 32 bytes at a time where the processor allows.
#pragma once

#include "ipp_types.h"

#include <cstddef>

namespace kxipp {

// The bytes of scratch a square median's row needs, for n bytes of output and a mask side.
inline std::size_t MedianScratchBytes(std::ptrdiff_t n, int side) {
    return std::size_t(side) * std::size_t(n + 4 * (side - 1));
}

// The kernels of one level; every level gives identical bytes. Each writes n bytes of out.
struct MedianRows {
    // out[i] = the median of a[i], b[i], c[i].
    void (*three)(const Ipp8u* a, const Ipp8u* b, const Ipp8u* c, Ipp8u* out, std::ptrdiff_t n);
    // Bytes 0 to 2 of each pixel: the median of up[i], mid[i - 4], mid[i], mid[i + 4], down[i].
    void (*cross)(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, Ipp8u* out, std::ptrdiff_t n);
    // out[i] = the median of rows[j][i + 4 k], j and k in [0, 3): rows start at the mask's first
    // column. scratch holds MedianScratchBytes(n, 3) bytes.
    void (*square3)(const Ipp8u* const* rows, Ipp8u* out, std::ptrdiff_t n, Ipp8u* scratch);
    // The same over five rows and five columns; null at the plain level, whose reference is the
    // running histogram of any mask.
    void (*square5)(const Ipp8u* const* rows, Ipp8u* out, std::ptrdiff_t n, Ipp8u* scratch);
};

// The kernels of the level in force.
const MedianRows& PickMedianRows();

}  // namespace kxipp
