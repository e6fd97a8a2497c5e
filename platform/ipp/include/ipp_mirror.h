// Mirroring of a 4-channel region.
//
// ippiMirror_8u_C4R moves whole pixels (all four bytes): ippAxsHorizontal reverses the rows,
// ippAxsVertical reverses the columns, ippAxsBoth does both. Statuses, checked in this order:
// ippStsNullPtrErr, ippStsSizeErr (a width or height of 0 or less), ippStsMirrorFlipErr (another
// axis), else ippStsNoErr. Source and destination must not overlap.
#pragma once

#include "ipp_types.h"

IppStatus ippiMirror_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                            IppiAxis flip);
