#include <rastrelle/blend.h>

#include "core/bgra_layout.h"
#include "core/blend_four.h"
#include "core/blend_percent.h"
#include "core/handle_image.h"
#include "core/region_walk.h"

using namespace rastrelle;

namespace {

// Blue, green and red moved towards the source by weight k out of 255.
void BlendColours(uint8_t* d, const uint8_t* s, int k) {
    for (int c = 0; c < kColourBytes; ++c) d[c] = static_cast<uint8_t>((s[c] * k + d[c] * (kOpaque - k)) / kOpaque);
}

// The percentage blend, four pixels at a time where a row allows, and with RaiseAlpha the
// destination alpha raised to the source's where that is larger.
template <bool RaiseAlpha>
int PercentBlend(DibImage* dst, const DibImage* src, const Region& region, int percent) {
    const AlphaScale weight(percent);
    return RunOnRegionInRuns<kPixelBytes, 4>(
        dst, src, region, [&](uint8_t* d, const uint8_t* s) { BlendFour<RaiseAlpha>(d, s, weight.Percent()); },
        [&](uint8_t* d, const uint8_t* s) {
            BlendColours(d, s, weight[s[kAlphaByte]]);
            if (RaiseAlpha && s[kAlphaByte] > d[kAlphaByte]) d[kAlphaByte] = s[kAlphaByte];
        });
}

}  // namespace

int AlphaBlendImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    return PercentBlend<false>(dst, src, {x, y, w, h, srcX, srcY}, nPercent);
}

int AlphaBlend(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    return AlphaBlendImpl(dst, src, x, y, w, h, srcX, srcY, nPercent);
}

int DIAlphaBlend(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    return AlphaBlend(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY, nPercent);
}

int AlphaBlendExImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY) {
    // The source alpha itself is the weight: the percentage blend at 100.
    return PercentBlend<true>(dst, src, {x, y, w, h, srcX, srcY}, kPercentFull);
}

int AlphaBlendExImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                     int nSrcPercent, int nDstPercent) {
    const AlphaScale srcWeight(nSrcPercent);
    const AlphaScale dstWeight(nDstPercent);
    return RunOnRegion<kPixelBytes>(dst, src, {x, y, w, h, srcX, srcY}, [&](uint8_t* d, const uint8_t* s) {
        const int kS = srcWeight[s[kAlphaByte]];
        const int kD = dstWeight[d[kAlphaByte]];
        const int outA = kS + kD * (kOpaque - kS) / kOpaque;
        if (outA != 0 && kS != 0) {
            if (kD == 0) {
                for (int c = 0; c < kColourBytes; ++c) d[c] = s[c];
            } else {
                BlendColours(d, s, kS);
            }
        }
        d[kAlphaByte] = static_cast<uint8_t>(outA);
    });
}
