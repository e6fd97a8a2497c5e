/* Placement and warps of 32-bit images into a caller's destination of any size.
 *
 * Every operation takes handles of 32 bits per pixel with pixels (a null handle, an image without
 * pixels or another bit count gives 0, with nothing written or logged) and returns 1 done or 0
 * failed. Pixels of the destination that the operation does not reach keep their content.
 * Positions and quadrilaterals are in storage coordinates (x to the right, y upwards from the
 * bottom row), except the x, y of ImageAlphaComp and MakeBorder, which count y from the picture's
 * top. Failures are logged through KXLogEx (libKX_Log), except those of ImageWarpPerspectQuad.
 * D may be S, and the base the overlay. */
#ifndef RASTRELLE_ACCEL_WARP_H
#define RASTRELLE_ACCEL_WARP_H

#include <rastrelle/export.h>

RASTRELLE_BEGIN_C

/* The overlay composed over the base (straight alpha, result alpha written) with its top-left
 * pixel at (x, y), clipped to the base; an overlay wholly outside the base fails. */
RASTRELLE_API int ImageAlphaComp(void* base, void* overlay, int x, int y);
/* S placed with its top-left pixel at (x, y) of D, in the region of D from its bottom-left corner
 * nMaxWidth wide and nMaxHeight high (-1: all of D), every other pixel of the region the nearest
 * edge pixel of S. Fails when S does not fit the region at that place. Note that y comes first. */
RASTRELLE_API int MakeBorder(void* D, void* S, int nMaxWidth, int nMaxHeight, int y, int x);
/* The whole of S mapped onto the quadrilateral of D whose corners receive S's bottom-left,
 * bottom-right, top-right and top-left corners, in perspective or affinely (the affine map is
 * fixed by the first three corners). Edges are smoothed into D. */
RASTRELLE_API int ImageWarpPerspectQuad(void* D, void* S, const double quadrilateral[4][2]);
RASTRELLE_API int ImageWarpAffineQuad(void* D, void* S, const double quadrilateral[4][2]);
/* S turned by dAngle degrees (clockwise as seen) and scaled about its centre (S's width and height
 * halved, rounded down), then moved dOffsetX right and dOffsetY down; edges smoothed into D. */
RASTRELLE_API int ImageGeometry(void* D, void* S, double dAngle, double dOffsetX, double dOffsetY, double dScaleX,
                                double dScaleY);

RASTRELLE_END_C

#endif
