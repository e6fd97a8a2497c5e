// The median over a rectangular mask. 3 x 3 and (above the plain level) 5 x 5 masks sort each
// column of a row once and select each median from the sorted columns by a fixed network; any
// other mask runs the running histogram. The replicated form reads its source through the border
// instead of copying it.
#include "ipp_filter_median.h"

#include "copy/edge_pixels.h"
#include "copy/replicated_work.h"
#include "core/prefetch.h"
#include "filters/filter_args.h"
#include "filters/median_histogram.h"
#include "filters/median_rows.h"

#include <algorithm>
#include <memory>
#include <new>

using kxipp::RowAt;

namespace {

constexpr int kChannels = 4;
constexpr int kMaxSide = 5;

// The two steps of a square median by sorted columns, and side rows of sorted columns.
class SortedColumns {
public:
    // None (see the bool conversion) when the level has no such kernels for the mask.
    SortedColumns(const kxipp::MedianRows& kernels, IppiSize mask) {
        if (mask.width != mask.height) return;
        if (mask.width == 3) *this = SortedColumns(3, kernels.sort3, kernels.select9);
        if (mask.width == 5 && kernels.sort5) *this = SortedColumns(5, kernels.sort5, kernels.select25);
    }
    explicit operator bool() const { return side_ != 0; }
    int Side() const { return side_; }

    // Rows of bytes each; false when there is no room.
    bool Allocate(std::ptrdiff_t bytes) {
        bytes_.reset(new (std::nothrow) Ipp8u[std::size_t(side_) * std::size_t(bytes)]);
        for (int r = 0; r < side_; ++r) rows_[r] = bytes_.get() + r * bytes;
        return bytes_ != nullptr;
    }
    // Sorts n bytes of the columns of rows into the sorted rows from byte offset on.
    void Sort(const Ipp8u* const* rows, std::ptrdiff_t offset, std::ptrdiff_t n) {
        Ipp8u* at[kMaxSide];
        for (int r = 0; r < side_; ++r) at[r] = rows_[r] + offset;
        sort_(rows, at, n);
    }
    // The sorted columns of the first and last of the width pixels from pixel left, repeated over
    // the left pixels before them and the right pixels after them.
    void RepeatEdges(std::ptrdiff_t left, std::ptrdiff_t width, std::ptrdiff_t right) {
        for (int r = 0; r < side_; ++r) kxipp::RepeatEdgePixels(rows_[r], left, width, right);
    }
    void Select(Ipp8u* out, std::ptrdiff_t n) const { select_(rows_, out, n); }

private:
    using SortStep = void (*)(const Ipp8u* const*, Ipp8u* const*, std::ptrdiff_t);
    using SelectStep = void (*)(const Ipp8u* const*, Ipp8u*, std::ptrdiff_t);
    SortedColumns(int side, SortStep sort, SelectStep select) : side_(side), sort_(sort), select_(select) {}

    int side_ = 0;
    SortStep sort_ = nullptr;
    SelectStep select_ = nullptr;
    std::unique_ptr<Ipp8u[]> bytes_;
    Ipp8u* rows_[kMaxSide] = {};
};

IppStatus CheckMedianArgs(const Ipp8u* src, int srcStep, const Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask,
                          IppiPoint anchor) {
    const IppStatus status = kxipp::CheckFilterArgs(src, srcStep, dst, dstStep, roi);
    return status != ippStsNoErr ? status : kxipp::CheckMask(mask, anchor, true);
}

// Asks for bytes [begin, begin + n) of destination row y + kRowsAhead (held to the region), and
// for those bytes and reach more of the source row that row is the first to read, newestRow(row).
template <class NewestRow>
void PrefetchAhead(NewestRow&& newestRow, Ipp8u* dst, int dstStep, IppiSize roi, int y, std::ptrdiff_t begin,
                   std::ptrdiff_t n, std::ptrdiff_t reach) {
    const int ahead = std::min(y + kxipp::kRowsAhead, roi.height - 1);
    kxipp::Prefetch(newestRow(ahead) + begin, n + reach);
    kxipp::Prefetch(RowAt(dst, dstStep, ahead) + begin, n);
}

// Rows are filtered in chunks of this many output bytes, so that the rows read, the sorted columns
// and the output stay in the first-level cache between the two steps.
constexpr std::ptrdiff_t kChunkBytes = 2048;

// The region of a source whose block around it is readable, by sorted columns.
IppStatus MedianOfReadable(SortedColumns& columns, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep,
                           IppiSize roi, IppiPoint anchor) {
    const int side = columns.Side();
    const std::ptrdiff_t bytes = std::ptrdiff_t(roi.width) * kChannels, reach = kChannels * (side - 1);
    if (!columns.Allocate(std::min(bytes, kChunkBytes) + reach)) return ippStsMemAllocErr;
    // Mask row j of output row y, from the mask's first column.
    const auto maskRow = [&](int y, int j) {
        return RowAt(src, srcStep, y - anchor.y + j) - std::ptrdiff_t(anchor.x) * kChannels;
    };
    const Ipp8u* rows[kMaxSide];
    for (int y = 0; y < roi.height; ++y) {
        for (std::ptrdiff_t begin = 0; begin < bytes; begin += kChunkBytes) {
            const std::ptrdiff_t n = std::min(kChunkBytes, bytes - begin);
            PrefetchAhead([&](int row) { return maskRow(row, side - 1); }, dst, dstStep, roi, y, begin, n, reach);
            for (int j = 0; j < side; ++j) rows[j] = maskRow(y, j) + begin;
            columns.Sort(rows, 0, n + reach);
            columns.Select(RowAt(dst, dstStep, y) + begin, n);
        }
    }
    return ippStsNoErr;
}

// The same where the block reads a whole source of srcSize with its edge replicated, the mask
// centred: rows are held to the source, and the sorted columns of its edge pixels repeated. Sorted
// columns are counted in pixels of the widened source (a source pixel plus the radius), a chunk's
// from its first one.
IppStatus MedianOfReplicated(SortedColumns& columns, const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst,
                             int dstStep, IppiSize roi) {
    const int side = columns.Side(), radius = side / 2;
    const std::ptrdiff_t bytes = std::ptrdiff_t(roi.width) * kChannels;
    const std::ptrdiff_t srcBytes = std::ptrdiff_t(srcSize.width) * kChannels;
    const std::ptrdiff_t lead = kChannels * radius, reach = 2 * lead;
    if (!columns.Allocate(std::min(bytes, kChunkBytes) + reach)) return ippStsErr;
    const auto sourceRow = [&](int r) { return RowAt(src, srcStep, std::clamp(r, 0, srcSize.height - 1)); };
    const Ipp8u* inside[kMaxSide];
    for (int y = 0; y < roi.height; ++y) {
        for (std::ptrdiff_t begin = 0; begin < bytes; begin += kChunkBytes) {
            const std::ptrdiff_t n = std::min(kChunkBytes, bytes - begin), end = begin + n + reach;
            PrefetchAhead([&](int row) { return sourceRow(row + radius); }, dst, dstStep, roi, y, begin, n, 0);
            // The widened bytes [begin, end) that are source bytes: [first, last).
            const std::ptrdiff_t first = std::max(begin, lead), last = std::min(end, lead + srcBytes);
            for (int j = 0; j < side; ++j) inside[j] = sourceRow(y - radius + j) + (first - lead);
            columns.Sort(inside, first - begin, last - first);
            columns.RepeatEdges((first - begin) / kChannels, (last - first) / kChannels, (end - last) / kChannels);
            columns.Select(RowAt(dst, dstStep, y) + begin, n);
        }
    }
    return ippStsNoErr;
}

// The three calls the replicated form stands for, with a work image.
IppStatus MedianThroughWorkImage(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                 IppiSize roi, int radius) {
    const kxipp::ReplicatedWork work(src, srcStep, srcSize, radius, radius);
    if (!work) return ippStsErr;
    return ippiFilterMedian_8u_C4R(work.Region(), work.Step(), dst, dstStep, roi, {2 * radius + 1, 2 * radius + 1},
                                   {radius, radius});
}

}  // namespace

IppStatus ippiFilterMedian_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                  IppiSize maskSize, IppiPoint anchor) {
    const IppStatus status = CheckMedianArgs(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
    if (status != ippStsNoErr) return status;
    SortedColumns columns(kxipp::PickMedianRows(), maskSize);
    if (columns) return MedianOfReadable(columns, pSrc, srcStep, pDst, dstStep, dstRoiSize, anchor);
    kxipp::MedianByHistogram(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
    return ippStsNoErr;
}

namespace kxipp {

IppStatus FilterMedianReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep,
                                 IppiSize dstRoiSize, int radius) {
    const IppiSize mask{2 * radius + 1, 2 * radius + 1};
    const auto checkFilter = [&](const Ipp8u* work, int step) {
        return CheckMedianArgs(work, step, pDst, dstStep, dstRoiSize, mask, {radius, radius});
    };
    const IppStatus status = CheckThroughWorkImage(pSrc, srcStep, srcSize, radius, radius, checkFilter);
    if (status != ippStsNoErr) return status;

    // A destination that shares bytes with the source is written from a copy, as the three calls do.
    SortedColumns columns(PickMedianRows(), mask);
    if (columns && Disjoint(pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize)) {
        return MedianOfReplicated(columns, pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize);
    }
    return MedianThroughWorkImage(pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize, radius);
}

}  // namespace kxipp
