// The 3 x 3 Gauss filter by row passes (see filters/gauss_rows.h), over a source whose one-pixel
// ring is readable or over the replicated edge of a whole source.
#pragma once

#include "filters/gauss_rows.h"
#include "ipp_types.h"

namespace kxipp {

// ippiFilterGauss_8u_C4R's result with the 3 x 3 mask, in place too; ippStsMemAllocErr when there
// is no room for the sums or the row copies.
IppStatus GaussOfRing(const GaussRows& passes, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi);

// The Gauss of a whole source of srcSize whose edge pixels are repeated outwards, into a destination
// of the same size that shares no byte with it; ippStsMemAllocErr when there is no room for the sums.
IppStatus GaussOfReplicated(const GaussRows& passes, const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst,
                            int dstStep);

}  // namespace kxipp
