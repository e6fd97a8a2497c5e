// Affine and perspective warps of 4-channel images.
//
// pSrc and pDst point at pixel (0, 0) of their images; srcRoi and dstRoi are rectangles in them.
// Point-pixel model: integer coordinates are pixel centres. The map sends a source point to a
// destination point; each destination pixel of dstRoi (cut to x, y >= 0) is sampled where its
// centre maps back to, by linear interpolation with taps clamped to the source area (srcRoi cut to
// the source image), positions resolved to 1/65536 of a pixel; nothing else is written.
//   ippiWarpAffine_8u_C4R:  x' = c00 x + c01 y + c02,  y' = c10 x + c11 y + c12.
//   ippiWarpAffineQuad_8u_C4R: the affine map of srcQuad[0..2] onto dstQuad[0..2].
//   ippiWarpPerspectiveQuad_8u_C4R: the projective map of the four vertices of srcQuad onto those of
//   dstQuad.
//
// Readings taken where IPP's reference leaves room:
// - Without IPPI_SMOOTH_EDGE a pixel is written when its centre maps into the closed rectangle of
//   the source area's pixel centres. With it, the pixels along the edge of the mapped area are
//   blended with what the destination held, by the share of the pixel the mapped area covers
//   (each source pixel a unit square), estimated as 0.5 + the distance in destination pixels of
//   the pixel centre inside that area; pixels half a pixel or more inside are plain samples, so a
//   map that moves by whole pixels copies exactly.
// - The quadrilateral warps write only pixels whose centre maps into srcQuad (its edges included);
//   that clip is sharp, not smoothed.
// - Statuses, in this order: ippStsNullPtrErr (an image or quadrilateral pointer null);
//   ippStsSizeErr (a width or height of 0 or less); ippStsStepErr (a step of 0 or less);
//   ippStsInterpolationErr (not linear, nearest or cubic, or a flag other than IPPI_SMOOTH_EDGE);
//   ippStsNotSupportedModeErr (nearest or cubic: only linear interpolation is computed);
//   ippStsCoeffErr (WarpAffine: coefficients or their determinant not finite, or a determinant of
//   0; WarpPerspectiveQuad: no projective map joins the quadrilaterals); ippStsQuadErr (a
//   quadrilateral not finite, not convex, or degenerate into a triangle, line or point); ippStsWrongIntersectROI (srcRoi misses
//   the source image); ippStsRectErr (srcRoi cut to the image is one pixel wide or high);
//   ippStsWrongIntersectQuad (no pixel to write: nothing is written); ippStsAffineQuadChanged
//   (WarpAffineQuad: dstQuad[3] differs from where the map sends srcQuad[3] by more than 1e-6; the
//   warp still runs), else ippStsNoErr.
#pragma once

#include "ipp_types.h"

IppStatus ippiWarpAffine_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                                int dstStep, IppiRect dstRoi, const double coeffs[2][3], int interpolation);

IppStatus ippiWarpAffineQuad_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi,
                                    const double srcQuad[4][2], Ipp8u* pDst, int dstStep, IppiRect dstRoi,
                                    const double dstQuad[4][2], int interpolation);

IppStatus ippiWarpPerspectiveQuad_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi,
                                         const double srcQuad[4][2], Ipp8u* pDst, int dstStep, IppiRect dstRoi,
                                         const double dstQuad[4][2], int interpolation);
