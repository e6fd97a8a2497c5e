// A row's edge pixels repeated outwards: what a replicated border holds beside the row.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstring>

namespace kxipp {

// The first and last of the width pixels that start at pixel left of row, repeated over the left
// pixels before them and the right pixels after them: pixels of four bytes, or of the four sums
// that a row of column sums holds for a pixel.
template <typename Sample>
void RepeatEdgePixels(Sample* row, std::ptrdiff_t left, std::ptrdiff_t width, std::ptrdiff_t right) {
    constexpr std::ptrdiff_t kPixel = 4;
    constexpr std::size_t kPixelSize = kPixel * sizeof(Sample);
    const Sample* first = row + kPixel * left;
    const Sample* last = first + kPixel * (width - 1);
    for (std::ptrdiff_t x = 0; x < left; ++x) std::memcpy(row + kPixel * x, first, kPixelSize);
    for (std::ptrdiff_t x = 0; x < right; ++x) std::memcpy(row + kPixel * (left + width + x), last, kPixelSize);
}

}  // namespace kxipp
