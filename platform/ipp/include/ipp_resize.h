// Resizing of 4-channel images in the square-pixel model.
//
// Pixel i covers [i, i + 1). Destination pixel X takes its centre X + 0.5 from the source position
// (X + 0.5 - xShift) / xFactor, that is the forward map x' = xFactor * x + xShift; likewise in y.
// Sample positions are resolved to 1/65536 of a pixel.
//
// Readings taken where IPP's reference leaves room:
// - Written pixels: those of dstRoi (clipped to x, y >= 0) whose centre maps into
//   srcRoi ∩ the source image. So along x they are [ceil(f * x0 + s - 0.5), ceil(f * x1 + s - 0.5)),
//   the same rule as ippiGetResizeRect; everything else is left untouched. The caller keeps dstRoi
//   inside the destination image.
// - Linear interpolation with replicated edges: taps outside srcRoi ∩ image take the nearest edge
//   pixel. All four channels are resampled alike. Weights are 14-bit fixed point summing exactly to
//   one, with a 16-bit intermediate of 7 fraction bits between the passes, results rounded to
//   nearest: a uniform source gives a uniform result.
// - IPPI_ANTIALIASING: along an axis whose factor is below 1, the linear (tent) kernel is stretched
//   by 1 / factor, so every source pixel under the destination pixel's footprint contributes; with
//   a factor of 1 or more it is plain linear interpolation.
// - Only linear interpolation is computed. The other valid modes give ippStsNotSupportedModeErr;
//   IPPI_SUBPIXEL_EDGE and IPPI_SMOOTH_EDGE are accepted and have no effect. Antialiasing with a
//   mode that cannot have it gives the warning ippStsNoAntialiasing.
// - ippiResizeSqrPixel_8u_C4R takes its work memory itself; ippiResizeGetBufSize reports a small
//   positive size so that callers allocating it never get null, and the buffer must be present.
// - Statuses, checked in this order: ippStsNullPtrErr; ippStsSizeErr (a width or height of 0 or
//   less); ippStsResizeFactorErr (a factor of 0 or less, NaN or infinite); ippStsBadArgErr (a
//   shift NaN or infinite); ippStsNumChannelsErr (not 1, 3 or 4); ippStsInterpolationErr; then
//   the warning ippStsWrongIntersectROI when srcRoi misses the source image or no destination
//   pixel is written (nothing is done), ippStsNoMemErr when work memory cannot be had.
// - ippiGetResizeRect rounds by the pixel-centre rule above and returns the warning
//   ippStsNoOperation for an empty result, ippStsSizeErr when the result does not fit int.
#pragma once

#include "ipp_types.h"

IppStatus ippiResizeGetBufSize(IppiRect srcRoi, IppiRect dstRoi, int nChannel, int interpolation, int* pSize);

IppStatus ippiGetResizeRect(IppiRect srcRoi, IppiRect* pDstRect, double xFactor, double yFactor, double xShift,
                            double yShift, int interpolation);

IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                                    int dstStep, IppiRect dstRoi, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* pBuffer);
