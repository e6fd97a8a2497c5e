// Plain copy of a 4-channel region.
//
// ippiCopy_8u_C4R copies all four bytes of every pixel of the region. Statuses: ippStsNullPtrErr for
// a null pointer, ippStsSizeErr for a width or height of 0 or less, else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiCopy_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
