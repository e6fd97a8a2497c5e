// Visiting the pixel pairs of a clipped region, and the frame that the mask operations and
// the blends run: refusals, clip, depth test, walk.
#pragma once

#include "core/bgra_layout.h"
#include "core/pixel_access.h"
#include "core/region_clip.h"
#include "core/row_order.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle {

// Calls rule(destinationPixel, sourcePixel) for every pair of the region, destination pixels
// 4 bytes wide, source pixels SrcBytes wide, pixels from left to right in the row order of
// row_order.h. Within one pixel block the pixels of a row go from right to left when the
// destination lies to the right of the source on the same rows. Every source pixel is thus
// read before it is written, and the result is that of reading from a snapshot.
template <int SrcBytes, class PixelRule>
void WalkRegion(const DibImage& dst, const DibImage& src, const ClippedRegion& region, PixelRule&& rule) {
    const bool topDown = TopDownRows(dst.m_pBits, src.m_pBits, region.dstY, region.srcY);
    const bool backward = dst.m_pBits == src.m_pBits && region.dstY == region.srcY && region.dstX > region.srcX;
    auto dstRow = FirstRow(Pixel32(dst, region.dstX, region.dstY), dst.GetPitch(), region.rows, topDown);
    auto srcRow = FirstRow<const uint8_t>(RowFromTop(src, region.srcY) + ptrdiff_t{region.srcX} * SrcBytes,
                                          src.GetPitch(), region.rows, topDown);
    for (int j = 0; j < region.rows; ++j, dstRow.Next(), srcRow.Next()) {
        uint8_t* d = dstRow.row;
        const uint8_t* s = srcRow.row;
        if (backward) {
            for (int i = region.cols - 1; i >= 0; --i) rule(d + kPixelBytes * i, s + SrcBytes * i);
        } else {
            for (int i = 0; i < region.cols; ++i) rule(d + kPixelBytes * i, s + SrcBytes * i);
        }
    }
}

// The common frame: a null image or a negative source origin is refused with 0, a region
// that clips to nothing gives 1, and otherwise the destination must be a 32-bit image and the
// source an image of SrcBytes-byte pixels (the test comes after the clip, so that empty
// regions keep their result whatever the images).
template <int SrcBytes, class PixelRule>
int RunOnRegion(DibImage* dst, const DibImage* src, const Region& region, PixelRule&& rule) {
    if (!dst || !src) return 0;
    const auto clipped = ClipRegion(*dst, *src, region);
    if (!clipped) return 0;
    if (clipped->Empty()) return 1;
    if (!Is32Bit(*dst) || !src->m_pBits || ImageBitCount(*src) != 8 * SrcBytes) return 0;
    WalkRegion<SrcBytes>(*dst, *src, *clipped, rule);
    return 1;
}

}  // namespace rastrelle
