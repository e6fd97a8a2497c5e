// Visiting the pixel pairs of a clipped region, and the frame that the mask operations and
// the blends run: refusals, clip, depth test, walk.
#pragma once

#include "core/bgra_layout.h"
#include "core/pixel_access.h"
#include "core/region_clip.h"
#include "core/row_order.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle {

// Calls rowRule(destinationRow, sourceRow, cols, backward) for every row of the region:
// destination pixels 4 bytes wide, source pixels SrcBytes wide, rows in the order of
// row_order.h. A rule visits the pairs of a row from left to right, or from right to left when
// backward is set, which happens within one pixel block when the destination lies to the right
// of the source on the same rows. Every source pixel is thus read before it is written, and
// the result is that of reading from a snapshot.
template <int SrcBytes, class RowRule>
void WalkRegion(const DibImage& dst, const DibImage& src, const ClippedRegion& region, RowRule&& rowRule) {
    const bool topDown = TopDownRows(dst.m_pBits, src.m_pBits, region.dstY, region.srcY);
    const bool backward = dst.m_pBits == src.m_pBits && region.dstY == region.srcY && region.dstX > region.srcX;
    auto dstRow = FirstRow(Pixel32(dst, region.dstX, region.dstY), dst.GetPitch(), region.rows, topDown);
    auto srcRow = FirstRow<const uint8_t>(RowFromTop(src, region.srcY) + ptrdiff_t{region.srcX} * SrcBytes,
                                          src.GetPitch(), region.rows, topDown);
    for (int j = 0; j < region.rows; ++j, dstRow.Next(), srcRow.Next()) {
        rowRule(dstRow.row, srcRow.row, region.cols, backward);
    }
}

// Calls run(i) for the runs of Run pairs that start at i and one(i) for each pair left over,
// covering pairs 0 to cols - 1 in the direction a row rule is given.
template <int Run, class RunRule, class OneRule>
void ForRuns(int cols, bool backward, RunRule&& run, OneRule&& one) {
    if (backward) {
        int i = cols;
        for (; i >= Run; i -= Run) run(i - Run);
        while (i > 0) one(--i);
    } else {
        int i = 0;
        for (; i + Run <= cols; i += Run) run(i);
        for (; i < cols; ++i) one(i);
    }
}

// The common frame: a null image or a negative source origin is refused with 0, a region
// that clips to nothing gives 1, and otherwise the destination must be a 32-bit image and the
// source an image of SrcBytes-byte pixels (the test comes after the clip, so that empty
// regions keep their result whatever the images). Then each row goes, Run pairs at a time,
// through run(destinationPixel, sourcePixel), and the pairs left over through one.
template <int SrcBytes, int Run, class RunRule, class OneRule>
int RunOnRegionInRuns(DibImage* dst, const DibImage* src, const Region& region, RunRule&& run, OneRule&& one) {
    if (!dst || !src) return 0;
    const auto clipped = ClipRegion(*dst, *src, region);
    if (!clipped) return 0;
    if (clipped->Empty()) return 1;
    if (!Is32Bit(*dst) || !src->m_pBits || ImageBitCount(*src) != 8 * SrcBytes) return 0;
    WalkRegion<SrcBytes>(*dst, *src, *clipped, [&](uint8_t* d, const uint8_t* s, int cols, bool backward) {
        ForRuns<Run>(
            cols, backward, [&](int i) { run(d + kPixelBytes * i, s + SrcBytes * i); },
            [&](int i) { one(d + kPixelBytes * i, s + SrcBytes * i); });
    });
    return 1;
}

// The common frame with rule(destinationPixel, sourcePixel) for every pair.
template <int SrcBytes, class PixelRule>
int RunOnRegion(DibImage* dst, const DibImage* src, const Region& region, PixelRule&& rule) {
    return RunOnRegionInRuns<SrcBytes, 1>(dst, src, region, rule, rule);
}

}  // namespace rastrelle
