/*
 * Sets the alpha of destination pixels from another image, leaving the colours alone unless a mask
 * value of 0 clears the pixel. The operations differ in the mask depth they accept and the mask
 * byte they read; RunOnRegion applies their per-pixel step over the region. The handle functions
 * convert their handles and forward.
 */
#include <rastrelle/fills_blits.h>

#include "core/bgra_layout.h"
#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/region_walk.h"

#include <cstring>

using namespace rastrelle;

namespace {

// A mask value of 0 clears the whole pixel; any other becomes its alpha.
void ApplyMaskValue(uint8_t* pixel, uint8_t m) {
    // The colours are cleared too, so a fully masked pixel keeps none. Pixel (10, 20, 30, 255)
    // becomes (0, 0, 0, 0) for mask value 0 and (10, 20, 30, 128) for 128; the colours are not
    // rescaled to the new alpha.
    if (m == 0) {
        std::memset(pixel, 0, kPixelBytes);
    } else {
        pixel[kAlphaByte] = m;
    }
}

// The mask operations whose mask value is the first byte of a narrower mask pixel.
template <int MaskBytes>
int ApplyNarrowMask(DibImage* dst, const DibImage* mask, const Region& region) {
    // The depth must match MaskBytes, 8 bits for 1 and 24 for 3, because the walk is told that
    // size for a mask pixel.
    if (!dst || !mask || !mask->m_pBits || ImageBitCount(*mask) != 8 * MaskBytes) return 0;
    return RunOnRegion<MaskBytes>(dst, mask, region, [](uint8_t* d, const uint8_t* m) { ApplyMaskValue(d, m[0]); });
}

// A null on either side gives false before a depth is read.
bool SameBitCount(const DibImage* dst, const DibImage* src) {
    return dst && src && ImageBitCount(*dst) == ImageBitCount(*src);
}

}  // namespace

int BltMask(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY) {
    if (!SameBitCount(dst, src)) return 0;
    // A source alpha of 0 is copied like any other value, so the colours survive here where
    // BltMaskEx would clear them.
    return RunOnRegion<kPixelBytes>(dst, src, {x, y, w, h, srcX, srcY},
                                    [](uint8_t* d, const uint8_t* s) { d[kAlphaByte] = s[kAlphaByte]; });
}

int BltMaskEx(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY) {
    if (!SameBitCount(dst, mask)) return 0;
    return RunOnRegion<kPixelBytes>(dst, mask, {x, y, w, h, srcX, srcY},
                                    [](uint8_t* d, const uint8_t* m) { ApplyMaskValue(d, m[kAlphaByte]); });
}

int BltMaskEx24(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY) {
    return ApplyNarrowMask<3>(dst, mask, {x, y, w, h, srcX, srcY});
}

int BltMaskEx8(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY) {
    return ApplyNarrowMask<1>(dst, mask, {x, y, w, h, srcX, srcY});
}

int DIBltMask(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY) {
    return BltMask(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY);
}

int DIBltMaskEx(void* dst, void* mask, int x, int y, int w, int h, int srcX, int srcY) {
    const DibImage* image = AsImage(mask);
    switch (image ? ImageBitCount(*image) : 0) {
    case 8: return BltMaskEx8(AsImage(dst), image, x, y, w, h, srcX, srcY);
    case 24: return BltMaskEx24(AsImage(dst), image, x, y, w, h, srcX, srcY);
    // A null mask arrives here as depth 0, and BltMaskEx turns it away with 0 through
    // SameBitCount.
    default: return BltMaskEx(AsImage(dst), image, x, y, w, h, srcX, srcY);
    }
}
