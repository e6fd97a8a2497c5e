// Conversions between 4-channel B, G, R, A pixels and planar YCbCr 4:2:0 (three planes Y, Cb, Cr;
// one chroma sample per 2 x 2 block of pixels), with the studio-range BT.601 formulas:
//   Y  =  0.257 R + 0.504 G + 0.098 B + 16
//   Cb = -0.148 R - 0.291 G + 0.439 B + 128
//   Cr =  0.439 R - 0.368 G - 0.071 B + 128
//   R = 1.164 (Y - 16) + 1.596 (Cr - 128)
//   G = 1.164 (Y - 16) - 0.813 (Cr - 128) - 0.392 (Cb - 128)
//   B = 1.164 (Y - 16) + 2.017 (Cb - 128)
// Byte 0 of a pixel is blue. Any step may be negative (rows walked upwards) or 0 (one row reused).
//
// Readings taken where IPP's reference leaves room:
// - The weights are 16-bit fixed point, each the nearest to its coefficient, except that the chroma
//   weights of each row sum to exactly 0, so grey gives Cb = Cr = 128; results round to nearest,
//   halves up, and saturate to 0..255.
// - A chroma sample is the mean of its block's four unrounded values, rounded once; back to pixels,
//   a chroma sample serves its whole block, without interpolation.
// - An odd width or height: the largest even area is converted, its last column or row is neither
//   read nor written, and the warning ippStsDoubleSize is returned.
// - Statuses, in this order: ippStsNullPtrErr (a pointer or plane null), ippStsSizeErr (a width or
//   height below 2), ippStsDoubleSize (odd size), else ippStsNoErr. The forward function ignores
//   alpha; the reverse one writes aval to every byte 3.
#pragma once

#include "ipp_types.h"

IppStatus ippiBGRToYCbCr420_8u_AC4P3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst[3], int dstStep[3], IppiSize roiSize);
IppStatus ippiYCbCr420ToBGR_8u_P3C4R(const Ipp8u* pSrc[3], int srcStep[3], Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     Ipp8u aval);

namespace kxipp {

// Not IPP's: ippiYCbCr420ToBGR_8u_P3C4R writing bytes 0, 1, 2 of each pixel and leaving its alpha,
// for a caller that would otherwise convert into a temporary image and copy the colours over.
// Same statuses.
IppStatus YCbCr420ToBGRKeepAlpha(const Ipp8u* const pSrc[3], const int srcStep[3], Ipp8u* pDst, int dstStep,
                                 IppiSize roiSize);

}  // namespace kxipp
