// Box filters: the mean of each byte over a mask (width x height) anchored at anchor from the
// mask's first row and column. The C4 form filters all four bytes, alpha included.
//
// The mean of n values with sum s is rounded half up, (s + n / 2) / n, and is exact where it is an
// integer. The filter reads around its region as far as the mask reaches (the caller provides
// those pixels); it does not run in place.
//
// Statuses: ippStsNullPtrErr, ippStsSizeErr (a region side of 0 or less), ippStsStepErr (a step
// of 0 or less), ippStsMaskSizeErr (a mask side of 0 or less), ippStsAnchorErr (anchor outside
// the mask), ippStsMemAllocErr (no room for the column sums), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiFilterBox_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterBox_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor);

namespace kxipp {

// Not an IPP function: this layer's own form of the three calls a box over a replicated border
// takes, which reads the source through the border instead of copying it. For a radius r it gives
// what these give, refusals included, in their order:
//   int step; Ipp8u* work = ippiMalloc_8u_C4(srcSize.width + 2r, srcSize.height + 2r, &step);
//   (a null work image: ippStsErr)
//   ippiCopyReplicateBorder_8u_C4R(pSrc, srcStep, srcSize, work, step, that size, r, r);
//   ippiFilterBox_8u_C4R(work + r * (step + 4), step, pDst, dstStep, dstRoiSize, {2r + 1, 2r + 1}, {r, r});
// dstRoiSize is at most srcSize in both directions.
IppStatus FilterBoxReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep,
                              IppiSize dstRoiSize, int radius);

}  // namespace kxipp
