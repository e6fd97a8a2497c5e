// Erosion (minimum) and dilation (maximum) of 4-channel regions over the 3 x 3 neighbourhood.
//
// They read a one-pixel ring around the region, which the caller provides. The C4R forms take all
// four bytes; the AC4R forms bytes 0 to 2 only and do not write the destination's alpha bytes;
// the C4IR form works in place. Every form gives the result of the unmodified source, so the
// out-of-place forms may also be given the same region as source and destination.
//
// Statuses: ippStsNullPtrErr, ippStsSizeErr (a region side of 0 or less), ippStsStepErr (a step of
// 0 or less), ippStsStrideErr (a step below 4 x (width + 2)), ippStsMemAllocErr (no room for the
// row copies), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiErode3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiDilate3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiErode3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiDilate3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiDilate3x3_8u_C4IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize);
