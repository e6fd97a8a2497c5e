// Row windows of the small fixed-mask filters. When the destination may share bytes with what a
// filter reads, the source rows it reads around each row of its region are copied out before that
// row is written, so the filter gives the out-of-place result also in place (filters run in place
// in a work image); otherwise the rows are read where they are.
#pragma once

#include "core/prefetch.h"
#include "core/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace kxipp {

inline constexpr int kMaxWindowRows = 3;

// How far a filter reads beyond its region: pixels left and right, rows before and after.
struct Reach {
    int columns;
    int rows;
};

// The addresses [begin, end) from the first to the last byte of a region widened by reach.
struct ByteSpan {
    std::uintptr_t begin, end;
};
inline ByteSpan SpanOf(const Ipp8u* p, int step, IppiSize roi, Reach reach) {
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t lead = std::uintptr_t(reach.columns) * kPixelBytes;
    return {base - std::uintptr_t(reach.rows) * std::uintptr_t(step) - lead,
            base + std::uintptr_t(roi.height - 1 + reach.rows) * std::uintptr_t(step) + RowBytesC4(roi.width) + lead};
}

// Whether what a filter reads around its region in src and what it writes in dst may share bytes.
inline bool MayOverlap(const Ipp8u* src, int srcStep, const Ipp8u* dst, int dstStep, IppiSize roi, Reach reach) {
    const ByteSpan read = SpanOf(src, srcStep, roi, reach);
    const ByteSpan written = SpanOf(dst, dstStep, roi, {0, 0});
    return read.begin < written.end && written.begin < read.end;
}

// Calls kernel(rows, dstRow) for every row y of the region of 4-byte pixels, where rows[j]
// (j = 0 .. 2 * reach.rows) is source row y - reach.rows + j or a copy of it, addressed from the
// region's column 0 and readable reach.columns pixels beyond both ends. false when the copies
// cannot be allocated.
template <typename Kernel>
bool ForEachRowWindow(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, Reach reach,
                      Kernel&& kernel) {
    const int count = 2 * reach.rows + 1;
    const Ipp8u* rows[kMaxWindowRows];
    const std::size_t lead = std::size_t(reach.columns) * kPixelBytes;
    const std::size_t span = RowBytesC4(roi.width) + 2 * lead;
    // The source row the window takes in kRowsAhead rows from now, and the destination row.
    const auto prefetch = [&](int y) {
        const int ahead = std::min(y + kRowsAhead, roi.height - 1);
        Prefetch(RowAt(src, srcStep, ahead + reach.rows) - lead, std::ptrdiff_t(span));
        Prefetch(RowAt(dst, dstStep, ahead), std::ptrdiff_t(RowBytesC4(roi.width)));
    };
    if (!MayOverlap(src, srcStep, dst, dstStep, roi, reach)) {
        for (int y = 0; y < roi.height; ++y) {
            prefetch(y);
            for (int j = 0; j < count; ++j) rows[j] = RowAt(src, srcStep, y - reach.rows + j);
            kernel(rows, RowAt(dst, dstStep, y));
        }
        return true;
    }
    const std::unique_ptr<Ipp8u[]> ring(new (std::nothrow) Ipp8u[span * count]);
    if (!ring) return false;
    const auto slot = [&](int row) { return ring.get() + std::size_t((row + count) % count) * span; };
    const auto load = [&](int row) { std::memcpy(slot(row), RowAt(src, srcStep, row) - lead, span); };

    for (int row = -reach.rows; row < reach.rows; ++row) load(row);
    for (int y = 0; y < roi.height; ++y) {
        prefetch(y);
        load(y + reach.rows);
        for (int j = 0; j < count; ++j) rows[j] = slot(y - reach.rows + j) + lead;
        kernel(rows, RowAt(dst, dstStep, y));
    }
    return true;
}

}  // namespace kxipp
