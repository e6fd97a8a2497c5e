// The median over a rectangular mask. 3 x 3 and (above the plain level) 5 x 5 masks sort each
// column of a row once and select each median from the sorted columns by a fixed network; any
// other mask slides one running histogram per channel along each row and tracks the median from
// the previous one (cost per pixel grows with the mask height only).
#include "ipp_filter_median.h"

#include "filters/filter_args.h"
#include "filters/median_rows.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

using kxipp::RowAt;

namespace {

constexpr int kChannels = 4;
constexpr int kLevels = 256;

// The value of a fixed rank in a multiset of bytes that changes by single additions and removals.
class RunningMedian {
public:
    explicit RunningMedian(int64_t rank) : rank_(rank) {}

    void Clear() {
        std::memset(counts_, 0, sizeof counts_);
        median_ = 0;
        below_ = 0;
    }
    // Branch-free: on noisy pictures the comparison with the median is unpredictable.
    void Add(Ipp8u v) {
        ++counts_[v];
        below_ += v < median_;
    }
    void Remove(Ipp8u v) {
        --counts_[v];
        below_ -= v < median_;
    }
    Ipp8u Value() {
        while (below_ > rank_) below_ -= counts_[--median_];
        while (below_ + counts_[median_] <= rank_) below_ += counts_[median_++];
        return static_cast<Ipp8u>(median_);
    }

private:
    int64_t counts_[kLevels];
    int64_t rank_;
    int64_t below_ = 0;  // how many values lie below median_
    int median_ = 0;
};

// Adds or removes the pixels of column x of the rows firstRow .. firstRow + height - 1.
template <bool Add>
void Gather(RunningMedian* channels, const Ipp8u* src, int step, int firstRow, int height, int x) {
    for (int j = 0; j < height; ++j) {
        const Ipp8u* pixel = RowAt(src, step, firstRow + j) + std::ptrdiff_t(x) * kChannels;
        for (int c = 0; c < kChannels; ++c) Add ? channels[c].Add(pixel[c]) : channels[c].Remove(pixel[c]);
    }
}

// The 3 x 3 and 5 x 5 medians by the row kernels: the mask's rows from its first column.
IppStatus MedianBySortedColumns(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, int side,
                                IppiPoint anchor, void (*row)(const Ipp8u* const*, Ipp8u*, std::ptrdiff_t, Ipp8u*)) {
    const std::ptrdiff_t bytes = std::ptrdiff_t(roi.width) * kChannels;
    const std::unique_ptr<Ipp8u[]> scratch(new (std::nothrow) Ipp8u[kxipp::MedianScratchBytes(bytes, side)]);
    if (!scratch) return ippStsMemAllocErr;
    const Ipp8u* rows[5];
    for (int y = 0; y < roi.height; ++y) {
        for (int j = 0; j < side; ++j) {
            rows[j] = RowAt(src, srcStep, y - anchor.y + j) - std::ptrdiff_t(anchor.x) * kChannels;
        }
        row(rows, RowAt(dst, dstStep, y), bytes, scratch.get());
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiFilterMedian_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                  IppiSize maskSize, IppiPoint anchor) {
    IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, dstRoiSize);
    if (status == ippStsNoErr) status = kxipp::CheckMask(maskSize, anchor, true);
    if (status != ippStsNoErr) return status;
    const kxipp::MedianRows& kernels = kxipp::PickMedianRows();
    if (maskSize.width == 3 && maskSize.height == 3) {
        return MedianBySortedColumns(pSrc, srcStep, pDst, dstStep, dstRoiSize, 3, anchor, kernels.square3);
    }
    if (maskSize.width == 5 && maskSize.height == 5 && kernels.square5) {
        return MedianBySortedColumns(pSrc, srcStep, pDst, dstStep, dstRoiSize, 5, anchor, kernels.square5);
    }

    const int64_t rank = int64_t{maskSize.width} * maskSize.height / 2;
    RunningMedian channels[kChannels] = {RunningMedian(rank), RunningMedian(rank), RunningMedian(rank),
                                         RunningMedian(rank)};
    for (int y = 0; y < dstRoiSize.height; ++y) {
        const int firstRow = y - anchor.y;
        for (RunningMedian& m : channels) m.Clear();
        for (int i = 0; i < maskSize.width; ++i) {
            Gather<true>(channels, pSrc, srcStep, firstRow, maskSize.height, i - anchor.x);
        }
        Ipp8u* out = RowAt(pDst, dstStep, y);
        for (int x = 0;; ++x) {
            for (int c = 0; c < kChannels; ++c) out[kChannels * x + c] = channels[c].Value();
            if (x + 1 == dstRoiSize.width) break;
            Gather<false>(channels, pSrc, srcStep, firstRow, maskSize.height, x - anchor.x);
            Gather<true>(channels, pSrc, srcStep, firstRow, maskSize.height, x - anchor.x + maskSize.width);
        }
    }
    return ippStsNoErr;
}
