// A row's edge pixels repeated outwards: what a replicated border holds beside the row.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstring>

namespace kxipp {

// The first and last of the width 4-byte pixels that start at pixel left of row, repeated over the
// left pixels before them and the right pixels after them.
inline void RepeatEdgePixels(Ipp8u* row, int left, int width, int right) {
    constexpr std::ptrdiff_t kPixel = 4;
    const Ipp8u* first = row + kPixel * left;
    const Ipp8u* last = first + kPixel * (width - 1);
    for (int x = 0; x < left; ++x) std::memcpy(row + kPixel * x, first, kPixel);
    for (int x = 0; x < right; ++x) std::memcpy(row + kPixel * (left + width + x), last, kPixel);
}

}  // namespace kxipp
