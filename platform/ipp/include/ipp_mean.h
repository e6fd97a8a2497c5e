// Channel means of a 4-channel region.
//
// ippiMean_8u_AC4R gives the mean of bytes 0, 1 and 2 over the region; the alpha byte is ignored.
// Reading taken: each channel is summed exactly in 64-bit integers and divided once, so a constant
// region gives its value exactly. Statuses: ippStsNullPtrErr (pSrc or mean null), ippStsSizeErr (a
// width or height of 0 or less), else ippStsNoErr; the step is not checked.
#pragma once

#include "ipp_types.h"

IppStatus ippiMean_8u_AC4R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f mean[3]);
