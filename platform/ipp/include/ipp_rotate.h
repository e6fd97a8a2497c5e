// Rotation of 4-channel images about the origin, then a shift.
//
// Point-pixel model: integer coordinates are pixel centres. A source point (x, y) goes to
//   x' = x * cos(a) + y * sin(a) + xShift,   y' = -x * sin(a) + y * cos(a) + yShift
// with the angle a in degrees. With rows given top-down a positive angle turns the picture
// counter-clockwise on screen.
//
// Readings taken where IPP's reference leaves room:
// - ippiGetRotateBound bounds the turned corners of srcRoi taken as pixel centres
//   (x, y) ... (x + w - 1, y + h - 1); bound[0] = {xMin, yMin}, bound[1] = {xMax, yMax}.
// - ippiRotate_8u_C4R writes a pixel of dstRoi (clipped to x, y >= 0) whose centre maps back into
//   the closed rectangle of pixel centres of srcRoi ∩ the source image, sampling by linear
//   interpolation with taps clamped to that rectangle; nothing else is written. Positions are
//   resolved to 1/65536 of a pixel, weights to 1/16384 (see bilinear_pixel.h). Only linear
//   interpolation is computed; nearest neighbour and cubic give ippStsNotSupportedModeErr.
// - IPPI_SMOOTH_EDGE blends the pixels along the turned picture's edge with what the destination
//   held: the weight of the sample is the pixel's coverage by the turned source area (each source
//   pixel a unit square), estimated as clamp(0.5 + d, 0, 1) from the signed distance d of the
//   pixel centre to the nearest edge of that area. Pixels a half pixel or more inside are plain
//   samples, so an unturned picture is copied exactly.
// - Statuses, checked in this order: ippStsNullPtrErr; ippStsSizeErr (a width or height of 0 or
//   less); ippStsStepErr (a step of 0 or less); ippStsInterpolationErr; ippStsCoeffErr (an angle
//   or shift NaN or infinite, also for ippiGetRotateBound); ippStsWrongIntersectROI (srcRoi misses
//   the source image); ippStsRectErr (that intersection is 1 pixel wide or high or less);
//   ippStsWrongIntersectQuad (the turned picture misses dstRoi; nothing is written);
//   ippStsNoMemErr when work memory cannot be had.
#pragma once

#include "ipp_types.h"

IppStatus ippiGetRotateBound(IppiRect srcRoi, double bound[2][2], double angle, double xShift, double yShift);

IppStatus ippiRotate_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                            int dstStep, IppiRect dstRoi, double angle, double xShift, double yShift,
                            int interpolation);
