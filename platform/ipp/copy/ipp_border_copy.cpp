// Copies of a region into a larger one, the rest replicated from its edge or of one value.
#include "ipp_border_copy.h"

#include "copy/border_copy_args.h"
#include "copy/edge_pixels.h"
#include "core/roi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using kxipp::kPixelBytes;
using kxipp::RowAt;

namespace {

// Widens a 4-channel region into a larger destination, one destination row at a time, after
// CheckBorderCopy has accepted the arguments. The replicating form copies a source row and spreads
// that row's edge pixels outwards. The constant form writes one value through FillPixels, either
// around the row in CopyRow or across a whole row above or below the source. Source and
// destination must not overlap, since rows move by memcpy.
void FillPixels(Ipp8u* dst, int count, const Ipp8u* pixel) {
    for (int x = 0; x < count; ++x) std::memcpy(dst + kPixelBytes * x, pixel, kPixelBytes);
}

// One destination row: the source row at the left border, fill before and after it.
void CopyRow(Ipp8u* dst, const Ipp8u* src, int srcWidth, int dstWidth, int left, const Ipp8u* fill) {
    FillPixels(dst, left, fill);
    std::memcpy(dst + kPixelBytes * left, src, kxipp::RowBytesC4(srcWidth));
    FillPixels(dst + kPixelBytes * (left + srcWidth), dstWidth - left - srcWidth, fill);
}

}  // namespace

IppStatus ippiCopyReplicateBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, IppiSize srcRoiSize, Ipp8u* pDst, int dstStep,
                                         IppiSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
    const IppStatus status =
        kxipp::CheckBorderCopy(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, topBorderHeight, leftBorderWidth);
    if (status != ippStsNoErr) return status;
    // Not negative: CheckBorderCopy has refused a left border and source width that together
    // exceed the destination width.
    const int rightBorderWidth = dstRoiSize.width - leftBorderWidth - srcRoiSize.width;
    for (int y = 0; y < dstRoiSize.height; ++y) {
        // Rows beyond the source take its first or last row: with a top border of 2, 3 source rows
        // and 7 destination rows, the rows read are 0, 0, 0, 1, 2, 2, 2.
        const Ipp8u* src = RowAt(pSrc, srcStep, std::clamp(y - topBorderHeight, 0, srcRoiSize.height - 1));
        Ipp8u* dst = RowAt(pDst, dstStep, y);
        std::memcpy(dst + kPixelBytes * leftBorderWidth, src, kxipp::RowBytesC4(srcRoiSize.width));
        // Reads the edge pixels out of dst, so the source row must already be in place there.
        kxipp::RepeatEdgePixels(dst, leftBorderWidth, srcRoiSize.width, rightBorderWidth);
    }
    return ippStsNoErr;
}

IppStatus ippiCopyConstBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, IppiSize srcRoiSize, Ipp8u* pDst, int dstStep,
                                     IppiSize dstRoiSize, int topBorderHeight, int leftBorderWidth,
                                     const Ipp8u value[4]) {
    // CheckBorderCopy does not see value, so its null test stands here, ahead of the other
    // refusals.
    if (!value) return ippStsNullPtrErr;
    const IppStatus status =
        kxipp::CheckBorderCopy(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, topBorderHeight, leftBorderWidth);
    if (status != ippStsNoErr) return status;
    for (int y = 0; y < dstRoiSize.height; ++y) {
        Ipp8u* dst = RowAt(pDst, dstStep, y);
        const int sourceRow = y - topBorderHeight;
        if (sourceRow < 0 || sourceRow >= srcRoiSize.height) {
            FillPixels(dst, dstRoiSize.width, value);
        } else {
            CopyRow(dst, RowAt(pSrc, srcStep, sourceRow), srcRoiSize.width, dstRoiSize.width, leftBorderWidth, value);
        }
    }
    return ippStsNoErr;
}
