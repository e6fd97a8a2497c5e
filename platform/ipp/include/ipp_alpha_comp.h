// Alpha composition of two 4-channel regions.
//
// ippiAlphaComp_8u_AC4R composes the first source A over the second B with the straight-alpha
// OVER rule, alpha in byte 3 of each pixel, a = alpha / 255:
//   colour = aA * A + (1 - aA) * aB * B    (not divided by the result alpha)
//   alpha  = aA + (1 - aA) * aB            (written to byte 3)
// Both are computed exactly in integers and rounded to nearest, so aA = 255 gives A and aA = 0
// with aB = 255 gives B. The destination may be the second source (in-place composition).
//
// Readings taken: only ippAlphaOver is provided; the other compositing types are valid codes that
// give ippStsNotSupportedModeErr. Statuses, in this order: ippStsNullPtrErr, ippStsSizeErr (a
// width or height of 0 or less), ippStsAlphaTypeErr (not a compositing type), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                                int dstStep, IppiSize roiSize, IppiAlphaType alphaType);
