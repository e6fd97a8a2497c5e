#include <rastrelle/fills_blits.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/region_clip.h"
#include "core/row_order.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace rastrelle;

namespace {

// One axis of the part of a transfer that lies inside both images: a count of pixels and
// where they start in each image.
struct BlitAxis {
    int64_t count;
    int dstStart, srcStart;
};

// The source origin after cutting off the part of the region before the destination, then
// the count bounded by the region, the destination and the source; a negative source origin
// moves the destination start instead. 64 bits, so extreme arguments cannot wrap.
BlitAxis ClipBlitAxis(int start, int64_t size, int dstExtent, int srcStart, int srcExtent) {
    const int64_t src = int64_t{srcStart} - std::min(start, 0);
    const int64_t srcBefore = std::min<int64_t>(src, 0);
    const int64_t dst = std::max(start, 0);
    const int64_t count = std::min(
        {size + std::min(start, 0) + srcBefore, dstExtent - dst + srcBefore, srcExtent - std::max<int64_t>(src, 0)});
    // The starts are used only when the count is positive, and then lie inside their images.
    return {count, static_cast<int>(dst - srcBefore), static_cast<int>(std::max<int64_t>(src, 0))};
}

// Byte offset of column c within a row.
ptrdiff_t ColumnOffset(int c, int bitCount) { return static_cast<ptrdiff_t>(int64_t{c} * bitCount / 8); }

// Copies rows rows of bytes bytes each, in the row order of row_order.h, so that an
// overlapping copy within one pixel block reads every source row before it is written (and
// memmove does the same within a row). Rows that lie back to back in both images go in one
// block.
void CopyRows(const DibImage& dst, const DibImage& src, const BlitAxis& cols, const BlitAxis& rows, size_t bytes) {
    const int bitCount = ImageBitCount(dst);
    const int dstPitch = dst.GetPitch();
    const int srcPitch = src.GetPitch();
    const int count = static_cast<int>(rows.count);
    uint8_t* dstTop = RowFromTop(dst, rows.dstStart) + ColumnOffset(cols.dstStart, bitCount);
    const uint8_t* srcTop = RowFromTop(src, rows.srcStart) + ColumnOffset(cols.srcStart, bitCount);
    if (static_cast<size_t>(dstPitch) == bytes && static_cast<size_t>(srcPitch) == bytes) {
        const ptrdiff_t below = count - 1;
        std::memmove(dstTop - below * dstPitch, srcTop - below * srcPitch, bytes * static_cast<size_t>(count));
        return;
    }
    const bool topDown = TopDownRows(dst.m_pBits, src.m_pBits, rows.dstStart, rows.srcStart);
    auto dstRow = FirstRow(dstTop, dstPitch, count, topDown);
    auto srcRow = FirstRow(srcTop, srcPitch, count, topDown);
    for (int j = 0; j < count; ++j, dstRow.Next(), srcRow.Next()) std::memmove(dstRow.row, srcRow.row, bytes);
}

}  // namespace

int BltImage(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY) {
    if (!dst || !src) return 0;
    const int bitCount = ImageBitCount(*dst);
    if (bitCount != ImageBitCount(*src)) return 0;
    const BlitAxis cols = ClipBlitAxis(x, ResolveExtent(w, ImageWidth(*src)), ImageWidth(*dst), srcX, ImageWidth(*src));
    const BlitAxis rows =
        ClipBlitAxis(y, ResolveExtent(h, ImageHeight(*src)), ImageHeight(*dst), srcY, ImageHeight(*src));
    const int64_t bits = bitCount * cols.count;
    if (bits < 8) return 0;
    if (rows.count <= 0) return 1;
    CopyRows(*dst, *src, cols, rows, static_cast<size_t>(bits / 8));
    return 1;
}

int DIBltImage(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY) {
    return BltImage(AsImage(dst), AsImage(src), x, y, w, h, srcX, srcY);
}
