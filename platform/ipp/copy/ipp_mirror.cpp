// Mirrors of 4-channel regions about either axis or both.
#include "ipp_mirror.h"

#include "core/roi.h"

#include <cstdint>
#include <cstring>

using kxipp::RowAt;

namespace {

// Mirrors by choosing, for each destination row, which source row to read and whether ReverseRow
// writes its pixels back to front. Pixels move as whole 4-byte units, so their channel order
// stays. Source and destination must not overlap, since the bytes go by memcpy.
void ReverseRow(const Ipp8u* src, Ipp8u* dst, int width) {
    for (int x = 0; x < width; ++x) std::memcpy(dst + 4 * (width - 1 - x), src + 4 * x, 4);
}

}  // namespace

IppStatus ippiMirror_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                            IppiAxis flip) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    if (flip != ippAxsHorizontal && flip != ippAxsVertical && flip != ippAxsBoth) return ippStsMirrorFlipErr;
    // A horizontal axis swaps top and bottom, a vertical one left and right; ippAxsBoth passes
    // both tests and so does both.
    const bool reverseRows = flip != ippAxsVertical;
    const bool reverseColumns = flip != ippAxsHorizontal;
    const int h = roiSize.height;
    for (int y = 0; y < h; ++y) {
        const Ipp8u* src = RowAt(pSrc, srcStep, reverseRows ? h - 1 - y : y);
        Ipp8u* dst = RowAt(pDst, dstStep, y);
        if (reverseColumns) {
            ReverseRow(src, dst, roiSize.width);
        } else {
            std::memcpy(dst, src, kxipp::RowBytesC4(roiSize.width));
        }
    }
    return ippStsNoErr;
}
