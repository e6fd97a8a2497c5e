#include <rastrelle/blend.h>

#include "core/bgra_layout.h"
#include "core/blend_percent.h"
#include "core/exact_division.h"
#include "core/handle_image.h"
#include "core/region_walk.h"

#include <cstring>

using namespace rastrelle;

namespace {

// The weights of one (source alpha, destination alpha) pair.
struct PairWeights {
    int kS, wD, total, alpha;
    // Colours weigh kS + wD = total, so each weighted sum is at most 255 x total.
    ExactDivision byTotal;
};

// The weights of the last pair, kept while the pairs repeat so that runs of equal alphas
// cost no factor arithmetic.
class MergeWeights {
public:
    MergeWeights(int srcPercent, int dstPercent)
        : srcWeight_(srcPercent), dstWeight_(dstPercent), weights_(Compute(kOpaque, kOpaque)) {}

    void Merge(uint8_t* d, const uint8_t* s) {
        if (s[kAlphaByte] != sA_ || d[kAlphaByte] != dA_) weights_ = Compute(s[kAlphaByte], d[kAlphaByte]);
        // A copy, which the stores into the pixel cannot touch, so it stays in registers.
        const PairWeights w = weights_;
        if (w.total == 0) {
            std::memset(d, 0, kPixelBytes);
            return;
        }
        for (int c = 0; c < kColourBytes; ++c) d[c] = static_cast<uint8_t>(w.byTotal(s[c] * w.kS + d[c] * w.wD));
        d[kAlphaByte] = static_cast<uint8_t>(w.alpha);
    }

private:
    PairWeights Compute(uint8_t sA, uint8_t dA) {
        sA_ = sA;
        dA_ = dA;
        const int kS = srcWeight_[sA];
        const int kD = dstWeight_[dA];
        const int both = kS * kD / kOpaque;
        const int total = kS + kD - both;
        // The alpha is a second rounding of the combined alpha, equal to the total or one less.
        return {kS, kD - both, total, kS + (kOpaque - kS) * kD / kOpaque, ExactDivision(total)};
    }

    AlphaScale srcWeight_, dstWeight_;
    uint8_t sA_ = 0, dA_ = 0;
    PairWeights weights_;
};

}  // namespace

int MergeImage(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
               int nDstPercent) {
    MergeWeights weights(nSrcPercent, nDstPercent);
    return RunOnRegion<kPixelBytes>(dst, src, {x, y, w, h, srcX, srcY},
                                    [&weights](uint8_t* d, const uint8_t* s) { weights.Merge(d, s); });
}

int AlphaBlendEx(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                 int nDstPercent) {
    return MergeImage(dst, src, x, y, w, h, srcX, srcY, nSrcPercent, nDstPercent);
}

int DIMergeImage(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                 int nDstPercent) {
    return MergeImage(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY,
                      nSrcPercent, nDstPercent);
}

int DIAlphaBlendEx(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                   int nDstPercent) {
    return AlphaBlendEx(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY,
                        nSrcPercent, nDstPercent);
}
