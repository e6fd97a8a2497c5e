// The median of any mask by one running histogram per channel, slid along each row: the median
// is tracked from the previous one, so the cost per pixel grows with the mask height only.
#include "filters/median_histogram.h"

#include "core/roi.h"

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

}  // namespace

namespace kxipp {

void MedianByHistogram(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                       IppiSize maskSize, IppiPoint anchor) {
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
}

}  // namespace kxipp
