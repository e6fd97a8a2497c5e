// Resampling of images given as handles, and the operations composed from it: masking
// outside a rectangle, thumbnails, format conversion and 32-bit copies.
//
// Regions are (x, y, width, height) with y counted from the top, destination first. A region
// lies inside its image when x >= 0, y >= 0, x + width <= the image's width and y + height
// <= its height. Results are 1 for done and 0 for refused, as the resampling functions of
// <rastrelle/resample.h> report them. When destination and source are the same image, the
// source is read from a copy taken before anything is written.
#ifndef RASTRELLE_RESIZE_WRAPPERS_H
#define RASTRELLE_RESIZE_WRAPPERS_H

#include <rastrelle/export.h>
#include <rastrelle/resample.h>
#include <rastrelle/types.h>

// The whole source resampled into the whole destination: ImageResize. Mode 3 treats buffers
// as byte planes, so it is accepted only when both images are 8-bit.
RASTRELLE_API int DIImageResize(void* dst, void* src, IMAGE_INTERPOLATION mode);

// As DIImageResize between two regions, each of which must lie inside its image.
RASTRELLE_API int DIImageResizeEx(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                                  IMAGE_INTERPOLATION mode);

// The source region scaled and composited over the destination region by its alpha
// (ImageAlphaResize; the mode is passed on and not read). Both regions must lie inside.
RASTRELLE_API int DIImageAlphaResize(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                     int sh, IMAGE_INTERPOLATION mode);

// The mask region stretched over the destination region's alpha (ImageStretchMask). Both
// regions must lie inside.
RASTRELLE_API int DIImageStretchMask(void* dst, void* mask, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                     int sh);

// The Ex forms cut the destination region to the destination image first and shrink the
// source region in proportion (truncating), then act as the plain forms; a destination
// region of less than 2 x 2 pixels, before or after the cut, gives 0. The source region is
// not cut.
RASTRELLE_API int DIImageAlphaResizeEx(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                       int sh, IMAGE_INTERPOLATION mode);
RASTRELLE_API int DIImageStretchMaskEx(void* dst, void* mask, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                       int sh);

// Paints a 32-bit image with the colour outside the rectangle: there each pixel becomes the
// colour merged over it (an opaque colour replaces it); inside, pixels keep their value,
// except those of alpha 0, which become 0, 0, 0, 0. The rectangle's width and height are
// right - left and bottom - top, and as in DIFillColor32Ex a width or height of exactly -1
// reaches the image's edge. Other images are left as they are. 0 only for a null rect.
RASTRELLE_API int DIMaskImage(void* image, tagRECT* rect, unsigned int colour);

// A new image of width x height at the source's bit count holding the source resampled
// bilinearly; 32- and 24-bit sources are resampled, other depths and sizes below 2 leave the
// new image's pixels zero. Null for a null image, an image without header, a negative size
// or a size the image object cannot hold. The caller releases it with DIDestroy.
RASTRELLE_API void* DICreateThumbnail(void* image, int width, int height);

// 1 when the image already has bitCount bits per pixel, 0 for a null handle, and otherwise 1
// after passing the image through a BMP file in a private folder of its own, which is then
// removed. The image itself is never changed.
RASTRELLE_API int DIConvertFormat(void* image, int bitCount);

// A new 32-bit image of the same size: 32-bit pixels copied, 24-bit ones with alpha 255, 16-bit
// ones read as x1-5-5-5, and 1-, 2-, 4- and 8-bit ones through the colour table (most
// significant bits first), all with alpha 255. Null for a null image, one without pixels, or
// another depth. The caller releases it with DIDestroy.
RASTRELLE_EXTERN_C RASTRELLE_API void* ConvertImgTo32B(void* image);

#endif
