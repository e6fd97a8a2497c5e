// Row windows of the small fixed-mask filters. The source rows a filter reads around each row of
// its region are copied out before that row is written, so the filter gives the out-of-place
// result also when its destination is its source (filters run in place in a work image).
#pragma once

#include "core/roi.h"

#include <cstring>
#include <memory>
#include <new>

namespace kxipp {

inline constexpr int kPixelBytes = 4;
inline constexpr int kMaxWindowRows = 3;

// How far a filter reads beyond its region: pixels left and right, rows before and after.
struct Reach {
    int columns;
    int rows;
};

// Calls kernel(rows, dstRow) for every row y of the region of 4-byte pixels, where rows[j]
// (j = 0 .. 2 * reach.rows) is source row y - reach.rows + j, addressed from the region's
// column 0 and readable reach.columns pixels beyond both ends. false when the copies cannot be
// allocated.
template <typename Kernel>
bool ForEachRowWindow(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, Reach reach,
                      Kernel&& kernel) {
    const int count = 2 * reach.rows + 1;
    const std::size_t lead = std::size_t(reach.columns) * kPixelBytes;
    const std::size_t span = RowBytesC4(roi.width) + 2 * lead;
    const std::unique_ptr<Ipp8u[]> ring(new (std::nothrow) Ipp8u[span * count]);
    if (!ring) return false;
    const auto slot = [&](int row) { return ring.get() + std::size_t((row + count) % count) * span; };
    const auto load = [&](int row) { std::memcpy(slot(row), RowAt(src, srcStep, row) - lead, span); };

    for (int row = -reach.rows; row < reach.rows; ++row) load(row);
    const Ipp8u* rows[kMaxWindowRows];
    for (int y = 0; y < roi.height; ++y) {
        load(y + reach.rows);
        for (int j = 0; j < count; ++j) rows[j] = slot(y - reach.rows + j) + lead;
        kernel(rows, RowAt(dst, dstStep, y));
    }
    return true;
}

}  // namespace kxipp
