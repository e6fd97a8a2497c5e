// Forward gamma of the colour bytes of a 4-channel region.
//
// ippiGammaFwd_8u_AC4R maps each of bytes 0, 1 and 2 through the BT.709 transfer characteristic,
// E(L) = 4.5 L below L = 0.018, else 1.099 L^0.45 - 0.099, with L = v / 255; the alpha byte of the
// destination is not written. Source and destination may be the same region.
//
// Readings taken: the result is 255 E(v / 255) rounded to nearest with ties to even, the linear
// branch computed as 4.5 v so that its ties (v = 1 and v = 3) are exact; saturated to 0..255.
// Statuses, in this order: ippStsNullPtrErr, ippStsSizeErr (a width or height of 0 or less),
// ippStsStepErr (a step of 0 or less), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiGammaFwd_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
