// Grey from 4-channel pixels.
//
// ippiRGBToGray_8u_AC4C1R writes one byte per pixel, Y = 0.299 R + 0.587 G + 0.114 B with bytes 0,
// 1, 2 taken as R, G, B; the alpha byte is ignored.
//
// Reading taken: Y = (19595 R + 38470 G + 7471 B) >> 16, truncating: the weights sum to 2^16, so white
// stays 255, and pure red, green and blue give 76, 149 and 29 as IPP's own example does. Statuses:
// ippStsNullPtrErr, ippStsSizeErr (a width or height of 0 or less), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiRGBToGray_8u_AC4C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);

namespace kxipp {

// Not IPP's: the grey of each pixel in bytes 0, 1, 2 of a 4-channel destination whose alpha is
// set to 255, the form a caller that spreads the grey plane into pixels would otherwise make.
// Same statuses.
IppStatus RGBToGrayOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);

}  // namespace kxipp
