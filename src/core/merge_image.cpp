#include <rastrelle/blend.h>

#include "core/bgra_layout.h"
#include "core/blend_percent.h"
#include "core/region_walk.h"

#include <cstring>

using namespace rastrelle;

namespace {

// The weights of one (source alpha, destination alpha) pair, kept while the pairs repeat so
// that runs of equal alphas cost one division per colour byte.
class MergeWeights {
public:
    MergeWeights(int srcPercent, int dstPercent) : srcPercent_(srcPercent), dstPercent_(dstPercent) {
        Compute(kOpaque, kOpaque);
    }

    void Merge(uint8_t* d, const uint8_t* s) {
        if (s[kAlphaByte] != sA_ || d[kAlphaByte] != dA_) Compute(s[kAlphaByte], d[kAlphaByte]);
        if (total_ == 0) {
            std::memset(d, 0, kPixelBytes);
            return;
        }
        for (int c = 0; c < kColourBytes; ++c) d[c] = static_cast<uint8_t>((s[c] * kS_ + d[c] * wD_) / total_);
        d[kAlphaByte] = static_cast<uint8_t>(alpha_);
    }

private:
    void Compute(int sA, int dA) {
        sA_ = sA;
        dA_ = dA;
        kS_ = ScaleAlpha(sA, srcPercent_);
        const int kD = ScaleAlpha(dA, dstPercent_);
        const int both = kS_ * kD / kOpaque;
        total_ = kS_ + kD - both;
        wD_ = kD - both;
        // A second rounding of the combined alpha, equal to the total or one less.
        alpha_ = kS_ + (kOpaque - kS_) * kD / kOpaque;
    }

    int srcPercent_, dstPercent_;
    int sA_ = 0, dA_ = 0;
    int kS_ = 0, wD_ = 0, total_ = 0, alpha_ = 0;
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
    return MergeImage(static_cast<DibImage*>(dst), static_cast<const DibImage*>(src), x, y, w, h, srcX, srcY,
                      nSrcPercent, nDstPercent);
}

int DIAlphaBlendEx(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                   int nDstPercent) {
    return AlphaBlendEx(static_cast<DibImage*>(dst), static_cast<const DibImage*>(src), x, y, w, h, srcX, srcY,
                        nSrcPercent, nDstPercent);
}
