// The filter dispatch: one entry point that filters a source image into a destination image,
// choosing the operation by the request's identifier (<rastrelle/image_filter_param.h>).
//
// Destination first, source second; the two may be one image. Results are 1 for done and 0
// for refused; a refused request leaves the destination as it was. progress may be null;
// only the zoom blur and the per-pixel effects report to it. Nothing is logged, and a failed
// allocation propagates as std::bad_alloc.
#ifndef RASTRELLE_IMAGE_FILTER_H
#define RASTRELLE_IMAGE_FILTER_H

#include <rastrelle/dib_image.h>
#include <rastrelle/image_filter_param.h>
#include <rastrelle/pcl_image.h>

// 0 for a null image or request and for identifiers other than 1 to 4 and 300 to 501.
//   1  zoom blur: each pixel the mean of nValue samples on the line from the centre through
//      it, one fiftieth of its offset further out each, stopping at the image's edge; colours
//      weighted by alpha at 32 bits, where a mean alpha of 0 leaves the destination's colour
//      bytes. The centre is (width / 2, height / 2) counted in stored rows, which start at
//      the bottom. nValue 0 copies; a negative nValue leaves every pixel. The destination
//      takes the source's geometry first.
//   2  MotionBlur, 3 GaussBlur (<rastrelle/pcl_blur.h>), 4 AddShadow (<rastrelle/pcl_shadow.h>).
//   300 to 499  PixelFilter.   500  Stretch.   501  Rotate.
// Every listed identifier refuses a source without header or below 24 bits.
RASTRELLE_API int ImageFitler(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

// The destination becomes a copy of the source, run through the per-pixel effect of the
// identifier (300 to 322, see image_filter_param.h); 1 also when the effect does not take the
// image, and for 323 to 499 and FILTER_GAMMA with nValue below 1, which only copy. 0 for a
// source without header or below 24 bits, a null request, or a destination that cannot take
// the copy.
RASTRELLE_API int PixelFilter(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

// The 32-bit source resampled (ImageResize with nInterpolation 0, 1 or 2) into a destination
// re-created as nParam1 x nParam2 at 32 bits: the resize's result. Refused before the
// destination is touched: another depth, another mode, a size below 2 x 2 or one an image
// cannot have.
RASTRELLE_API int Stretch(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

// Rotate (nInterpolation 0) or RotateSmooth (<rastrelle/geometry.h>) by nAngle degrees: their
// result, 0 for sources that are not 32-bit.
RASTRELLE_API int Rotate(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

#endif
