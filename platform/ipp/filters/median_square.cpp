// The median over a rectangular mask. A 3 x 3 mask runs a fixed selection network over whole rows
// of bytes; any other mask slides one running histogram per channel along each row and tracks the
// median from the previous one (cost per pixel grows with the mask height only).
#include "ipp_filter_median.h"

#include "filters/filter_args.h"

#include <algorithm>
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

inline void Order(Ipp8u& a, Ipp8u& b) {
    const Ipp8u low = std::min(a, b);
    b = std::max(a, b);
    a = low;
}

// The median of nine values by a network of 19 comparisons (Devillard's selection network).
inline Ipp8u Median9(Ipp8u p0, Ipp8u p1, Ipp8u p2, Ipp8u p3, Ipp8u p4, Ipp8u p5, Ipp8u p6, Ipp8u p7, Ipp8u p8) {
    Order(p1, p2); Order(p4, p5); Order(p7, p8); Order(p0, p1); Order(p3, p4); Order(p6, p7);
    Order(p1, p2); Order(p4, p5); Order(p7, p8); Order(p0, p3); Order(p5, p8); Order(p4, p7);
    Order(p3, p6); Order(p1, p4); Order(p2, p5); Order(p4, p7); Order(p4, p2); Order(p6, p4);
    Order(p4, p2);
    return p4;
}

void Median3x3(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiPoint anchor) {
    const std::ptrdiff_t bytes = std::ptrdiff_t(roi.width) * kChannels;
    for (int y = 0; y < roi.height; ++y) {
        const Ipp8u* a = RowAt(src, srcStep, y - anchor.y) - std::ptrdiff_t(anchor.x) * kChannels;
        const Ipp8u* b = RowAt(a, srcStep, 1);
        const Ipp8u* c = RowAt(a, srcStep, 2);
        Ipp8u* out = RowAt(dst, dstStep, y);
        for (std::ptrdiff_t i = 0; i < bytes; ++i) {
            out[i] = Median9(a[i], a[i + 4], a[i + 8], b[i], b[i + 4], b[i + 8], c[i], c[i + 4], c[i + 8]);
        }
    }
}

}  // namespace

IppStatus ippiFilterMedian_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                  IppiSize maskSize, IppiPoint anchor) {
    IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, dstRoiSize);
    if (status == ippStsNoErr) status = kxipp::CheckMask(maskSize, anchor, true);
    if (status != ippStsNoErr) return status;
    if (maskSize.width == 3 && maskSize.height == 3) {
        Median3x3(pSrc, srcStep, pDst, dstStep, dstRoiSize, anchor);
        return ippStsNoErr;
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
