// The box filter by row passes: the sums of each byte column over the mask's rows move down a row
// per output row, and each output row is the rounded means of their windows along the row.
#include "filters/box_filter.h"

#include "copy/edge_pixels.h"
#include "core/prefetch.h"
#include "core/roi.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace kxipp {

namespace {

// Bytes of the column sums an output row of roi takes: its own and those the mask reaches beyond it.
std::ptrdiff_t SumsBytes(IppiSize roi, int maskWidth) {
    return (std::ptrdiff_t(roi.width) + maskWidth - 1) * kPixelBytes;
}

// The source as the mask sees it: row k of the widened block is source row k - top, held to
// [0, lastRow]; its bytes [lead, lead + bytes) are the source row's from its first, and the bytes
// before and after them repeat its first and last pixel.
struct Widened {
    const Ipp8u* origin;
    int step;
    int top;
    int lastRow;
    std::ptrdiff_t lead;
    std::ptrdiff_t bytes;

    const Ipp8u* Row(int k) const { return RowAt(origin, step, std::clamp(k - top, 0, lastRow)); }
};

IppStatus Run(const BoxRows& passes, const Widened& source, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask) {
    const std::ptrdiff_t span = SumsBytes(roi, mask.width);
    const std::unique_ptr<uint16_t[]> sums(new (std::nothrow) uint16_t[span]());
    if (!sums) return ippStsMemAllocErr;
    uint16_t* const columns = sums.get();
    uint16_t* const inner = columns + source.lead;
    const uint32_t cells = static_cast<uint32_t>(mask.width) * static_cast<uint32_t>(mask.height);
    const BoxDivisor divisor(cells);
    const auto means = FitsSixteenBitSums(cells) ? passes.means : passes.wideMeans;
    const int lastReached = roi.height + mask.height - 2;  // the last row of the widened block the mask reaches
    for (int j = 0; j < mask.height; ++j) passes.addRow(inner, source.Row(j), source.bytes);
    for (int y = 0; y < roi.height; ++y) {
        Prefetch(source.Row(std::min(y - 1 + mask.height + kRowsAhead, lastReached)), source.bytes);
        if (y > 0) passes.slideRow(inner, source.Row(y - 1 + mask.height), source.Row(y - 1), source.bytes);
        RepeatEdgePixels(columns, source.lead / kPixelBytes, source.bytes / kPixelBytes,
                         (span - source.lead - source.bytes) / kPixelBytes);
        means(columns, RowAt(dst, dstStep, y), std::ptrdiff_t(roi.width) * kPixelBytes, mask.width, divisor);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus BoxOfReadable(const BoxRows& passes, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi,
                        IppiSize mask, IppiPoint anchor) {
    // Every row and column the mask reaches is there: nothing is held or repeated.
    const Ipp8u* origin = RowAt(src, srcStep, -anchor.y) - kPixelBytes * std::ptrdiff_t(anchor.x);
    const Widened source{origin, srcStep, 0, INT_MAX, 0, SumsBytes(roi, mask.width)};
    return Run(passes, source, dst, dstStep, roi, mask);
}

IppStatus BoxOfReplicated(const BoxRows& passes, const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst,
                          int dstStep, IppiSize roi, int radius) {
    const IppiSize mask{2 * radius + 1, 2 * radius + 1};
    const std::ptrdiff_t lead = kPixelBytes * std::ptrdiff_t(radius);
    const std::ptrdiff_t bytes =
        std::min(std::ptrdiff_t(srcSize.width) * kPixelBytes, SumsBytes(roi, mask.width) - lead);
    const Widened source{src, srcStep, radius, srcSize.height - 1, lead, bytes};
    return Run(passes, source, dst, dstStep, roi, mask);
}

}  // namespace kxipp
