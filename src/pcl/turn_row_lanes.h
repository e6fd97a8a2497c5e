// The quarter turn's rows written once over a vector operations type O (<kxipp/lanes.h>): tiles of
// O::kLanes / 4 pixels square turned in its lanes. The SSE2 and AVX2 forms instantiate them with
// their own file-local types; the rows and columns left after the tiles go to the form below.
#pragma once

#include "pcl/turn_row_kernels.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle::turn_rows {

namespace {

// Rows 0 .. side - 1 of the tile at column x: row i holds the pixels of output column x + i, in
// the order of the output rows when the source runs forwards, reversed when backwards.
template <class O>
void TurnTile(const uint8_t* source, ptrdiff_t across, bool forwards, uint8_t* out, ptrdiff_t outNext) {
    constexpr int kTile = O::kLanes / 4;
    const uint8_t* first = forwards ? source : source - 4 * (kTile - 1);
    typename O::V lines[kTile];
#pragma GCC unroll 8
    for (int i = 0; i < kTile; ++i) lines[i] = O::Load(first + i * across);
    O::TransposePixels(lines);
#pragma GCC unroll 8
    for (int r = 0; r < kTile; ++r) O::Store(out + r * outNext, lines[forwards ? r : kTile - 1 - r]);
}

template <class O, auto below>
void TurnRows(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext, int width,
              int rows) {
    constexpr int kTile = O::kLanes / 4;
    int r = 0;
    for (; r + kTile <= rows; r += kTile) {
        const uint8_t* from = source + r * along;
        uint8_t* to = out + r * outNext;
        // The tiles in the order that reads the source rows upwards in memory.
        const int tiles = width / kTile;
        for (int i = 0; i < tiles; ++i) {
            const int x = (across > 0 ? i : tiles - 1 - i) * kTile;
            TurnTile<O>(from + x * across, across, along > 0, to + 4 * x, outNext);
        }
        const int done = tiles * kTile;
        below(from + done * across, across, along, to + 4 * done, outNext, width - done, kTile);
    }
    below(source + r * along, across, along, out + r * outNext, outNext, width, rows - r);
}

}  // namespace

}  // namespace rastrelle::turn_rows
