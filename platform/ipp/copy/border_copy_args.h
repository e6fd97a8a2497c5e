// The argument checks of the border copies, shared with the filters that read a source through a
// replicated border instead of copying it.
#pragma once

#include "core/roi.h"

#include <cstdint>

namespace kxipp {

inline IppStatus CheckBorderCopy(const Ipp8u* src, int srcStep, IppiSize srcSize, const Ipp8u* dst, int dstStep,
                                 IppiSize dstSize, int top, int left) {
    if (!src || !dst) return ippStsNullPtrErr;
    if (IsEmpty(srcSize) || IsEmpty(dstSize) || top < 0 || left < 0) return ippStsSizeErr;
    if (int64_t{srcSize.width} + left > dstSize.width || int64_t{srcSize.height} + top > dstSize.height) {
        return ippStsSizeErr;
    }
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    return ippStsNoErr;
}

}  // namespace kxipp
