#include <rastrelle/blend.h>

#include "core/bgra_layout.h"
#include "core/blend_percent.h"
#include "core/handle_image.h"
#include "core/region_walk.h"

using namespace rastrelle;

namespace {

// Blue, green and red moved towards the source by weight k out of 255.
void BlendColours(uint8_t* d, const uint8_t* s, int k) {
    for (int c = 0; c < kColourBytes; ++c) d[c] = static_cast<uint8_t>((s[c] * k + d[c] * (kOpaque - k)) / kOpaque);
}

}  // namespace

int AlphaBlendImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    const AlphaScale weight(nPercent);
    return RunOnRegion<kPixelBytes>(dst, src, {x, y, w, h, srcX, srcY}, [&weight](uint8_t* d, const uint8_t* s) {
        BlendColours(d, s, weight[s[kAlphaByte]]);
    });
}

int AlphaBlend(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    return AlphaBlendImpl(dst, src, x, y, w, h, srcX, srcY, nPercent);
}

int DIAlphaBlend(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent) {
    return AlphaBlend(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY, nPercent);
}

int AlphaBlendExImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY) {
    return RunOnRegion<kPixelBytes>(dst, src, {x, y, w, h, srcX, srcY}, [](uint8_t* d, const uint8_t* s) {
        const uint8_t sA = s[kAlphaByte];
        BlendColours(d, s, sA);
        if (sA > d[kAlphaByte]) d[kAlphaByte] = sA;
    });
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
