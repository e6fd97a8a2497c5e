// Median filters of 4-channel regions. Every filter reads around its region as far as its mask
// reaches; the caller provides those pixels.
//
// - ippiFilterMedian_8u_C4R: the median of each byte over a mask (width x height, both odd),
//   anchored at anchor from the mask's first row and column, all four bytes. Not in place.
//   Statuses: ippStsNullPtrErr, ippStsSizeErr (a region side of 0 or less), ippStsStepErr (a step
//   of 0 or less), ippStsMaskSizeErr (a side of 0 or less, or even), ippStsAnchorErr (anchor
//   outside the mask), ippStsMemAllocErr (no room for one row's working copy), else ippStsNoErr.
// - ippiFilterMedianVert_8u_C4R (ippMskSize1x3) and ippiFilterMedianHoriz_8u_C4R (ippMskSize3x1):
//   the median of the pixel and its neighbours above and below, or left and right; all four bytes.
// - ippiFilterMedianCross_8u_AC4R (ippMskSize3x3): the median of the five pixels of the cross
//   through the pixel; bytes 0 to 2 only, the destination's alpha bytes are not written.
// The three small filters take only their three-pixel masks (the five-pixel masks give
// ippStsMaskSizeErr) and may run in place: the result is that of the unmodified source. Statuses
// as for ippiFilterMedian_8u_C4R, with ippStsMaskSizeErr for any other mask and ippStsMemAllocErr
// when there is no room for the row copies.
#pragma once

#include "ipp_types.h"

IppStatus ippiFilterMedian_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                  IppiSize maskSize, IppiPoint anchor);

IppStatus ippiFilterMedianVert_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                      IppiMaskSize mask);
IppStatus ippiFilterMedianHoriz_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                       IppiMaskSize mask);
IppStatus ippiFilterMedianCross_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                        IppiMaskSize mask);

namespace kxipp {

// Not an IPP function: this layer's own form of the three calls a square median over a replicated
// border takes, which reads the source through the border instead of copying it. For a radius r
// it gives what these give, refusals included, in their order:
//   int step; Ipp8u* work = ippiMalloc_8u_C4(srcSize.width + 2r, srcSize.height + 2r, &step);
//   (a null work image: ippStsErr)
//   ippiCopyReplicateBorder_8u_C4R(pSrc, srcStep, srcSize, work, step, that size, r, r);
//   ippiFilterMedian_8u_C4R(work + r * (step + 4), step, pDst, dstStep, dstRoiSize, {2r + 1, 2r + 1}, {r, r});
// dstRoiSize is at most srcSize in both directions.
IppStatus FilterMedianReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep,
                                 IppiSize dstRoiSize, int radius);

}  // namespace kxipp
