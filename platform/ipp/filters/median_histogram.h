// The median of any mask by running histograms: the plain form, and the reference.
#pragma once

#include "ipp_types.h"

namespace kxipp {

// ippiFilterMedian_8u_C4R's work once its arguments are checked.
void MedianByHistogram(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                       IppiSize maskSize, IppiPoint anchor);

}  // namespace kxipp
