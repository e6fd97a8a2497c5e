// Conversions of 4-channel pixels between RGB and the HSV and HLS models.
//
// Bytes 0, 1, 2 are R, G, B on the RGB side, and H, S, V or H, L, S on the other, every component
// scaled to 0..255 (H: 255 is a full turn). The alpha byte of the destination is not written.
// RGB to HSV: V = max, S = (max - min) / max, H = 60 * (the usual sector formula), 0 for grey.
// RGB to HLS: L = (max + min) / 2, S = (max - min) / (max + min) for L <= 0.5, else
// (max - min) / (2 - max - min); the hue as for HSV. The reverse functions undo these.
//
// Readings taken: every component is computed exactly in integers as the rational value of
// IPP's formulas and rounded to nearest, halves up; HSV and HLS take 360 degrees (byte 255 from
// the rounding) as 0. Statuses, in this order: ippStsNullPtrErr, ippStsSizeErr (a width or height
// of 0 or less), ippStsStepErr (a step of 0 or less), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiRGBToHSV_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiHSVToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiRGBToHLS_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiHLSToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);

namespace kxipp {

// Not IPP's: the same conversions writing 255 to every destination alpha byte instead of leaving
// it, for a caller that would otherwise make the destination opaque first. Same statuses.
IppStatus RGBToHSVOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus HSVToRGBOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus RGBToHLSOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus HLSToRGBOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);

}  // namespace kxipp
