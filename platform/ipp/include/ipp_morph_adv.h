// Opening, closing and morphological gradient of 4-channel regions (all four bytes) with a
// structuring element, building their own replicated border.
//
// ippiMorphAdvInitAlloc_8u_C4R makes the state for regions up to roiSize: the element is the
// non-zero bytes of pMask (maskSize.width x maskSize.height, row by row), anchored at anchor from
// its first row and column; pixel (x, y) meets the source pixels (x - anchor.x + i,
// y - anchor.y + j) of the element's cells (i, j). Statuses: ippStsNullPtrErr; ippStsSizeErr for a
// region width or a mask side of 0 or less; ippStsAnchorErr; ippStsZeroMaskValuesErr for a mask
// without a non-zero byte; ippStsMemAllocErr.
// ippiMorphAdvFree releases a state: ippStsNullPtrErr for null, else ippStsNoErr.
//
// Open is erosion then dilation, Close dilation then erosion, Gradient dilation minus erosion.
// Readings taken: the border (only ippBorderRepl) gives every neighbour outside the region the
// value of the nearest pixel of the region, and nothing outside the region is read; the stage
// between erosion and dilation is bordered the same way. Only the region is written; the source
// and destination may be the same region. Statuses: ippStsNullPtrErr; ippStsSizeErr for a region
// side below 1 or a region larger than the state's in either direction; ippStsStepErr for a step
// below 4 x width; ippStsBadArgErr for another border type; else ippStsNoErr.
#pragma once

#include "ipp_types.h"

typedef struct IppiMorphAdvState IppiMorphAdvState;

IppStatus ippiMorphAdvInitAlloc_8u_C4R(IppiMorphAdvState** ppState, IppiSize roiSize, const Ipp8u* pMask,
                                       IppiSize maskSize, IppiPoint anchor);
IppStatus ippiMorphAdvFree(IppiMorphAdvState* pState);

IppStatus ippiMorphOpenBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     IppiBorderType borderType, IppiMorphAdvState* pState);
IppStatus ippiMorphCloseBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                      IppiBorderType borderType, IppiMorphAdvState* pState);
IppStatus ippiMorphGradientBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                         IppiBorderType borderType, IppiMorphAdvState* pState);
