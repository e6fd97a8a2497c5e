// The median over a rectangular mask: one running histogram per channel slides along each row, and
// the median is tracked from the previous one (cost per pixel grows with the mask height only).
#include "ipp_filter_median.h"

#include "ipp_filter_args.h"

#include <cstdint>
#include <cstring>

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
    void Add(Ipp8u v) {
        ++counts_[v];
        if (v < median_) ++below_;
    }
    void Remove(Ipp8u v) {
        --counts_[v];
        if (v < median_) --below_;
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

// Adds (sign +1) or removes (-1) the pixels of column x of the rows firstRow .. firstRow + height - 1.
void Gather(RunningMedian* channels, const Ipp8u* src, int step, int firstRow, int height, int x, int sign) {
    for (int j = 0; j < height; ++j) {
        const Ipp8u* pixel = RowAt(src, step, firstRow + j) + std::ptrdiff_t(x) * kChannels;
        for (int c = 0; c < kChannels; ++c) sign > 0 ? channels[c].Add(pixel[c]) : channels[c].Remove(pixel[c]);
    }
}

}  // namespace

IppStatus ippiFilterMedian_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                  IppiSize maskSize, IppiPoint anchor) {
    IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, dstRoiSize);
    if (status == ippStsNoErr) status = kxipp::CheckMask(maskSize, anchor, true);
    if (status != ippStsNoErr) return status;

    const int64_t rank = int64_t{maskSize.width} * maskSize.height / 2;
    RunningMedian channels[kChannels] = {RunningMedian(rank), RunningMedian(rank), RunningMedian(rank),
                                         RunningMedian(rank)};
    for (int y = 0; y < dstRoiSize.height; ++y) {
        const int firstRow = y - anchor.y;
        for (RunningMedian& m : channels) m.Clear();
        for (int i = 0; i < maskSize.width; ++i) Gather(channels, pSrc, srcStep, firstRow, maskSize.height, i - anchor.x, +1);
        Ipp8u* out = RowAt(pDst, dstStep, y);
        for (int x = 0;; ++x) {
            for (int c = 0; c < kChannels; ++c) out[kChannels * x + c] = channels[c].Value();
            if (x + 1 == dstRoiSize.width) break;
            Gather(channels, pSrc, srcStep, firstRow, maskSize.height, x - anchor.x, -1);
            Gather(channels, pSrc, srcStep, firstRow, maskSize.height, x - anchor.x + maskSize.width, +1);
        }
    }
    return ippStsNoErr;
}
