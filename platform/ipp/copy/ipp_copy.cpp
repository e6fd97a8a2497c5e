// Copies of 4-channel regions.
#include "ipp_copy.h"

#include "core/roi.h"

#include <cstring>

using kxipp::RowAt;

// Copies a region top row first, after refusing null pointers and then empty sizes; memmove keeps
// a row intact where it overlaps its own destination.
IppStatus ippiCopy_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    const std::size_t rowBytes = kxipp::RowBytesC4(roiSize.width);
    for (int y = 0; y < roiSize.height; ++y) std::memmove(RowAt(pDst, dstStep, y), RowAt(pSrc, srcStep, y), rowBytes);
    return ippStsNoErr;
}
