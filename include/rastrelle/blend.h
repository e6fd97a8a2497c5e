// Alpha blending of a region of one 32-bit image into another by the alpha bytes of the two.
//
// Region arguments as for the mask operations of <rastrelle/fills_blits.h>: destination
// position (y from the top), size (-1 standing for the source's width or height), source
// position, which must not be negative. Results are 1 for done (also when the region clips
// to nothing) and 0 for refused: a null image, a negative source origin, or an image that is
// not 32-bit where there is something to blend.
//
// Percentages scale the stored alpha, 100 meaning the alpha as stored; values outside 0 to
// 100 are taken as the nearer of the two. When destination and source are the same image,
// the result is that of reading the source region before any of it is written.
#ifndef RASTRELLE_BLEND_H
#define RASTRELLE_BLEND_H

#include <rastrelle/dib_image.h>
#include <rastrelle/export.h>

// Each colour byte moves towards the source by the source alpha times nPercent; the
// destination alpha is kept.
RASTRELLE_API int AlphaBlendImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                                 int nPercent);
RASTRELLE_API int AlphaBlend(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                             int nPercent);
RASTRELLE_API int DIAlphaBlend(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nPercent);

// Each colour byte moves towards the source by the source alpha; the destination alpha
// becomes the larger of the two.
RASTRELLE_API int AlphaBlendExImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY);

// The source laid over the destination, each alpha scaled by its own percentage: the colour
// is kept where the scaled source alpha is 0, copied where the scaled destination alpha is 0,
// and blended by the scaled source alpha otherwise; the alpha becomes the combined alpha.
RASTRELLE_API int AlphaBlendExImpl(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                                   int nSrcPercent, int nDstPercent);

// The source merged over the destination, each alpha scaled by its own percentage, colours
// weighted by both alphas and normalised by the combined alpha; where both scaled alphas are
// 0 the pixel becomes 0, 0, 0, 0. AlphaBlendEx and the handle forms are the same operation.
RASTRELLE_API int MergeImage(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                             int nSrcPercent, int nDstPercent);
RASTRELLE_API int AlphaBlendEx(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY,
                               int nSrcPercent, int nDstPercent);
RASTRELLE_API int DIMergeImage(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                               int nDstPercent);
RASTRELLE_API int DIAlphaBlendEx(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY, int nSrcPercent,
                                 int nDstPercent);

#endif
