// Copies of a 4-channel region into a larger one with a border around it.
//
// The source region lands at column leftBorderWidth, row topBorderHeight of the destination
// region ("top" is the first rows in memory). ippiCopyReplicateBorder_8u_C4R fills the rest with
// the nearest edge pixel of the source (corners take the corner pixel); ippiCopyConstBorder_8u_C4R
// with value[0..3]. Nothing outside the source region is read; all four bytes are copied.
//
// Statuses: ippStsNullPtrErr for a null pointer (value included); ippStsSizeErr for a size field
// of 0 or less, a negative border, or a source that does not fit the destination at its offset;
// ippStsStepErr for a step of 0 or less; otherwise ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiCopyReplicateBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, IppiSize srcRoiSize, Ipp8u* pDst, int dstStep,
                                         IppiSize dstRoiSize, int topBorderHeight, int leftBorderWidth);

IppStatus ippiCopyConstBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, IppiSize srcRoiSize, Ipp8u* pDst, int dstStep,
                                     IppiSize dstRoiSize, int topBorderHeight, int leftBorderWidth,
                                     const Ipp8u value[4]);
