// The box filter of 4-byte pixels by row passes (see filters/box_rows.h), over a source readable as
// far as the mask reaches or over the replicated edge of a whole source. Both take masks whose
// column sums fit 16 bits and whose sums fit 32 (BoxByRowsTakes).
#pragma once

#include "filters/box_rows.h"
#include "ipp_types.h"

namespace kxipp {

inline bool BoxByRowsTakes(IppiSize mask) {
    return FitsSixteenBitColumns(uint64_t(mask.height)) && FitsThirtyTwoBitSums(uint64_t(mask.width) * uint64_t(mask.height));
}

// ippiFilterBox_8u_C4R's result, where BoxByRowsTakes(mask); ippStsMemAllocErr when
// there is no room for the sums.
IppStatus BoxOfReadable(const BoxRows& passes, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi,
                        IppiSize mask, IppiPoint anchor);

// The box of side 2 radius + 1 centred on each pixel of the roi, over a whole source of srcSize
// (at least the roi) whose edge pixels are repeated outwards, into a destination that shares no
// byte with it, where BoxByRowsTakes of its mask; ippStsMemAllocErr when there is no room for the
// sums.
IppStatus BoxOfReplicated(const BoxRows& passes, const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst,
                          int dstStep, IppiSize roi, int radius);

}  // namespace kxipp
