// Argument checks shared by the neighbourhood filters, in IPP's order: pointers, then sizes, then
// steps, then masks and anchors.
#pragma once

#include "core/roi.h"

#include <cstdint>

namespace kxipp {

// Null pointer, empty region, or a step of 0 or less; ippStsNoErr when none applies.
inline IppStatus CheckFilterArgs(const Ipp8u* src, int srcStep, const Ipp8u* dst, int dstStep, IppiSize roi) {
    if (!src || !dst) return ippStsNullPtrErr;
    if (IsEmpty(roi)) return ippStsSizeErr;
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    return ippStsNoErr;
}

// A mask of positive sides whose anchor lies inside it; oddSides also requires odd sides.
inline IppStatus CheckMask(IppiSize mask, IppiPoint anchor, bool oddSides) {
    if (IsEmpty(mask)) return ippStsMaskSizeErr;
    if (oddSides && (mask.width % 2 == 0 || mask.height % 2 == 0)) return ippStsMaskSizeErr;
    if (anchor.x < 0 || anchor.y < 0 || anchor.x >= mask.width || anchor.y >= mask.height) return ippStsAnchorErr;
    return ippStsNoErr;
}

// Whether rows of the region widened by one pixel on each side fit in the step.
inline bool RingFitsStep(IppiSize roi, int step) { return (int64_t{roi.width} + 2) * 4 <= step; }

}  // namespace kxipp
