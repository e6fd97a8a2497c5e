// Fixed 3 x 3 linear filters of 4-channel regions (every byte, alpha included).
//
// Both read a one-pixel ring around the region, which the caller provides. They may run in place
// (pDst == pSrc): the result is always that of the unmodified source.
//
// - ippiFilterSharpen_8u_C4R: (1/8) [-1 -1 -1; -1 16 -1; -1 -1 -1]; the sum s is rounded as
//   floor((s + 4) / 8) and saturated to 0..255.
// - ippiFilterGauss_8u_C4R: (1/16) [1 2 1; 2 4 2; 1 2 1], computed as (s + 8) >> 4. Only
//   ippMskSize3x3 is taken; any other mask, 5 x 5 included, gives ippStsMaskSizeErr.
//
// Statuses: ippStsNullPtrErr, ippStsSizeErr (a region side of 0 or less), ippStsStepErr (a step of
// 0 or less), ippStsMaskSizeErr, ippStsMemAllocErr (no room for the row copies), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiFilterSharpen_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);

IppStatus ippiFilterGauss_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                 IppiMaskSize mask);

namespace kxipp {

// Not an IPP function: this layer's own form of the three calls a 3 x 3 Gauss over a replicated
// border takes, which reads the source through the border instead of copying it. It gives what
// these give, refusals included, in their order:
//   int step; Ipp8u* work = ippiMalloc_8u_C4(srcSize.width + 2, srcSize.height + 2, &step);
//   (a null work image: ippStsErr)
//   ippiCopyReplicateBorder_8u_C4R(pSrc, srcStep, srcSize, work, step, that size, 1, 1);
//   ippiFilterGauss_8u_C4R(work + step + 4, step, pDst, dstStep, srcSize, ippMskSize3x3);
IppStatus FilterGaussReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep);

}  // namespace kxipp
