/* Accelerated smoothing, sharpening and morphology of 32-bit images.
 *
 * Images are handles (see <rastrelle/handles.h>). Every operation returns 1 when done and 0 when
 * refused or failed. A refusal writes nothing and logs nothing: a null handle, an image without
 * pixels or not 32 bits per pixel, a negative count or radius where stated, or images whose sizes
 * do not fit each other as stated. A failure of the accelerated primitives logs one line through
 * KXLogEx (libKX_Log), unless stated otherwise, and what was written before it stays. Positions
 * are in storage rows: row 0 is the bottom row of the picture.
 *
 * Operations that take a destination D and a source S write the result into D; unless stated
 * otherwise D and S are of equal size. D may be S. */
#ifndef RASTRELLE_ACCEL_FILTERS_H
#define RASTRELLE_ACCEL_FILTERS_H

#include <rastrelle/export.h>

RASTRELLE_BEGIN_C

/* Types of SmoothImage. Every other value is SMOOTH_MEDIAN. */
enum {
    SMOOTH_BOX = 0,
    SMOOTH_MEDIAN = 1,
    SMOOTH_MEDIAN_HORZ = 2,
    SMOOTH_MEDIAN_VERT = 3,
    SMOOTH_MEDIAN_CROSS = 4,
    SMOOTH_GAUSS = 5
};

/* Operations of MorphImage. */
enum { MORPH_OPEN = 0, MORPH_CLOSE = 1, MORPH_GRADIENT = 2, MORPH_DILATE = 3, MORPH_ERODE = 4 };

/* nPasses passes of the 3 x 3 sharpening filter over S, its edge pixels replicated once around it
 * before the first pass; D (at least as large as S) receives the result in S's area. */
RASTRELLE_API int FilterSharpen(void* d, void* s, int nPasses);
/* Runs FilterBox (type 0), FilterMedian (1 and every other type), FilterMediaHorz (2),
 * FilterMediaVert (3), FilterMediaCross (4) or FilterGauss (5); the parameter is a radius for the
 * first two and a pass count for the others. A negative parameter is refused. */
RASTRELLE_API int SmoothImage(void* d, void* s, int type, int parameter);
/* Sizes D to (wS + 2r) x (hS + 2r), 32 bits, and fills it with the box mean of radius r of S
 * taken with S's origin at D's origin and S counting as transparent black outside: D's last 2r
 * columns and rows hold what the blur spreads beyond S, then zeros. */
RASTRELLE_API int BlurImageEx(void* d, void* s, int nRadius);
/* Sizes D to (wS + 2r) x (hS + 2r), 32 bits, places S in its centre with S's edge pixels
 * replicated over the r-wide ring, and blurs that with the box mean of radius r, transparent black
 * counting outside D. */
RASTRELLE_API int BlurImage(void* d, void* s, int nRadius);

/* The 3 x 3 opening, closing or gradient (edges replicated inside the area), dilation or erosion
 * (colour bytes only) of S's area inset by one pixel, into the same area of D; D's outer ring is
 * not written. The gradient's alpha bytes are S's. Another operation fails with a log line. */
RASTRELLE_API int MorphImage(void* d, void* s, int operation);
/* nPasses 3 x 3 erosions (all four bytes) of S into D, each of the area inset by one pixel and
 * reading the ring around it: 0 passes copy S, one pass is ErodeImageOne. A failed copy is not
 * logged. */
RASTRELLE_API int ErodeImage(void* d, void* s, int nPasses);
/* nPasses 3 x 3 dilations in place of the image's area inset by one pixel; none for nPasses 0 or
 * less. A failure is not logged. */
RASTRELLE_API int DilateImageI(void* image, int nPasses);
/* Draws into D, sized (wS + 2r) x (hS + 2r), an outline of the given colour around S's silhouette
 * (its pixels of alpha 51 or more) grown by r and softened, alpha scaled by nOpacity / 255 (taken
 * within 0 to 255); D's other pixels are not written. S's own pixels are not drawn. Radius 0 copies
 * S into D sized as S. */
RASTRELLE_API int MakeImageFrame(void* d, void* s, unsigned char byBlue, unsigned char byGreen, unsigned char byRed,
                                 int nOpacity, int nRadius);
/* 0 passes copy S into D (sized as S when D has no pixels; otherwise D must be 32 bits and at
 * least as large); 1 pass is DilateImageOne(D, S, 1), with D sized (wS + 2) x (hS + 2) when it has
 * no pixels; n passes grow S by n pixels on every side on a canvas D of (wS + 2n) x (hS + 2n).
 * A failed copy is not logged. */
RASTRELLE_API int DilateImage(void* d, void* s, int nPasses);

RASTRELLE_END_C

#ifdef __cplusplus
/* nPasses passes of the 3 x 3 Gaussian filter, as FilterSharpen. */
RASTRELLE_API int FilterGauss(void* d, void* s, int nPasses);
/* nPasses passes of the median of the five-pixel cross, colour bytes only, as FilterSharpen; D is
 * first filled with opaque black, and the result takes S's alpha. */
RASTRELLE_API int FilterMediaCross(void* d, void* s, int nPasses);
/* nPasses passes of the median of each pixel and its neighbours above and below, as FilterSharpen. */
RASTRELLE_API int FilterMediaVert(void* d, void* s, int nPasses);
/* nPasses passes of the median of each pixel and its neighbours left and right, as FilterSharpen. */
RASTRELLE_API int FilterMediaHorz(void* d, void* s, int nPasses);
/* The median over the (2r + 1) x (2r + 1) square around each pixel, S's edge pixels replicated
 * beyond it; D must be at most as large as S. A negative radius is refused. */
RASTRELLE_API int FilterMedian(void* d, void* s, int nRadius);
/* The mean over the (2r + 1) x (2r + 1) square, as FilterMedian; a negative radius fails with a log
 * line. */
RASTRELLE_API int FilterBox(void* d, void* s, int nRadius);
/* One 3 x 3 erosion (all four bytes) of S's area inset by one pixel into the same area of D. */
RASTRELLE_API int ErodeImageOne(void* d, void* s);
/* One 3 x 3 dilation (all four bytes) of S's area inset by k pixels (k at least 1) into the same
 * area of D. */
RASTRELLE_API int DilateImageOne(void* d, void* s, int k);
#endif

#endif
