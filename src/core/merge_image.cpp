/*
 * Merges a source region into a destination, each side's alpha first scaled by its percentage. The
 * entry points all end in MergeImage, which hands the region walk two kernels, MergeFour for four
 * pixels at a time and MergeOne for single ones. Both must give the same bytes, or results would
 * depend on how a row is split, so a change to one needs its match in the other.
 */
#include <rastrelle/blend.h>

#include "core/bgra_layout.h"
#include "core/blend_percent.h"
#include "core/handle_image.h"
#include "core/merge_four.h"
#include "core/region_walk.h"

#include <cstring>

using namespace rastrelle;

namespace {

// The merge of one pixel; MergeFour does the same for four.
void MergeOne(uint8_t* d, const uint8_t* s, const AlphaScale& srcWeight, const AlphaScale& dstWeight) {
    const int kS = srcWeight[s[kAlphaByte]];
    const int kD = dstWeight[d[kAlphaByte]];
    // The division truncates. For kS = 128 and kD = 255, both is 128, the total 255 and wD 127, so
    // source 200 over destination 100 gives (25600 + 12700) / 255 = 150.
    const int both = kS * kD / kOpaque;
    const int total = kS + kD - both;
    // The total is 0 only when both scaled alphas are, and it is the divisor below.
    if (total == 0) {
        std::memset(d, 0, kPixelBytes);
        return;
    }
    // kS and wD add up to the total, so each colour is a weighted mean and fits a byte.
    const int wD = kD - both;
    for (int c = 0; c < kColourBytes; ++c) d[c] = static_cast<uint8_t>((s[c] * kS + d[c] * wD) / total);
    // A second rounding of the combined alpha, equal to the total or one less.
    d[kAlphaByte] = static_cast<uint8_t>(kS + (kOpaque - kS) * kD / kOpaque);
}

}  // namespace

int MergeImage(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
               int nDstPercent) {
    const AlphaScale srcWeight(nSrcPercent);
    const AlphaScale dstWeight(nDstPercent);
    return RunOnRegionInRuns<kPixelBytes, 4>(
        dst, src, {x, y, w, h, srcX, srcY},
        [&](uint8_t* d, const uint8_t* s) { MergeFour(d, s, srcWeight.Percent(), dstWeight.Percent()); },
        [&](uint8_t* d, const uint8_t* s) { MergeOne(d, s, srcWeight, dstWeight); });
}

int AlphaBlendEx(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                 int nDstPercent) {
    return MergeImage(dst, src, x, y, w, h, srcX, srcY, nSrcPercent, nDstPercent);
}

int DIMergeImage(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                 int nDstPercent) {
    return MergeImage(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY, nSrcPercent, nDstPercent);
}

int DIAlphaBlendEx(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                   int nDstPercent) {
    return AlphaBlendEx(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY, nSrcPercent, nDstPercent);
}
