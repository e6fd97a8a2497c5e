// Blurs of the pixel-processing library that run over whole images: a horizontal recursive
// Gaussian, alpha-weighted box blurs and a horizontal motion blur, with the two filter entry
// points the filter dispatch uses for them.
//
// Positions count rows from the top. Progress, where a blur reports it, goes to
// ImageProgress::SetProgress with y * 100 / height after each finished row y (never 100).
//
// Box blurs: with n = max(size, 2) and h = n / 2, output pixel (x, y) is the mean of the
// n x n window of columns x - h .. x - h + n - 1 and rows y - h .. y - h + n - 1, each pixel
// weighted by its alpha (by 255 in 24-bit images): colour = sum(channel * weight) / sum of
// weights (0 when the weights sum to 0), alpha = sum of weights / (n * n). Pixels outside the
// image come from a frame around it, which each blur describes.
#ifndef RASTRELLE_PCL_BLUR_H
#define RASTRELLE_PCL_BLUR_H

#include <rastrelle/image_filter_param.h>
#include <rastrelle/pcl_image.h>

// Coefficients of the fourth-order recursive approximation of a Gaussian of deviation sigma:
// forward and backward numerators and denominators and the edge terms, five entries each.
RASTRELLE_API void find_constants(double* n_p, double* n_m, double* d_p, double* d_m, double* e_p, double* e_m,
                                  double sigma);

// Blurs blue, green and red of src along each row into dst (there is no vertical pass) with
// the Gaussian that falls to 1/255 at max(radius + 1, 2) pixels; the row is taken as
// continuing with its end pixels. Alpha is not written. dst and src must have the same
// width, height and bit count, 24 or 32; otherwise nothing happens. They may be one image.
RASTRELLE_API void GaussIIRBlurImage(FCObjImage& dst, FCObjImage& src, int radius, ImageProgress* progress);

// Box blur of a 24- or 32-bit image in place. The frame comes from FCObjImage::ExpandFrame
// with copyEdge: the stretched picture when it is set, zero pixels (which weigh 0 at 32 bits
// and darken the edges at 24) when it is not. Alpha is written at 32 bits only. Other images,
// and images that cannot be framed, are left alone.
RASTRELLE_API void ImgBlur_Box(FCObjImage& image, int size, unsigned int copyEdge, ImageProgress* progress);

// Box blur of a 32-bit image in place with a frame of zero pixels. Other images are left alone.
RASTRELLE_API void ShadowImplement(FCObjImage& image, int size);

// Box blur of the 32-bit image src into dst, which takes src's size and 32 bits first. The
// frame is white with alpha 0. Nothing happens for a src that is not 32-bit, or when dst
// cannot take the geometry.
RASTRELLE_API void GaussImplement(void* dst, void* src, int size);

// A new 32-bit image (owned by the caller, released with DIDestroy) of the image's size plus
// the four margins, filled with blue, green and red 255 and alpha 0, with the image's stored
// rows copied byte for byte to (left, top); the rows are pixels only for a 32-bit image. flag
// is not read. Null for a null image, a negative margin, or a size the image object cannot hold.
RASTRELLE_API void* ExpandFrame(void* image, unsigned int flag, int left, int top, int right, int bottom);

// Pixel (x, y) of a 32-bit image: its pixel block + (height - 1 - y) * pitch + 4 * x, whatever
// the bit count. Positions are not checked; null for a null or empty image.
RASTRELLE_API unsigned char* GetMyBits(void* image, int x, int y);

// dst becomes a copy of src, then each pixel of a row at least 3 pixels wide becomes the plain
// mean of n = max(min(nValue, width - 2), 2) pixels: itself and the n - 1 to its right
// (nParam1 other than 1), or to its left (nParam1 1), the row's last (first) pixel standing in
// for those past the edge. The last two pixels of the walk keep their values. Alpha is
// averaged at 32 bits. Nothing more happens when dst cannot take src's geometry.
RASTRELLE_API void MotionBlurImpl(void* dst, void* src, IMAGE_FILTER_PARAM* param);

// MotionBlurImpl: 1 done, 0 for a src without header or below 24 bits, a null param, or a dst
// that cannot take src's geometry. progress is not used.
RASTRELLE_API int MotionBlur(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

// GaussImplement with side nValue (a box blur, despite the name): 1 done, 0 for a src that is
// not 32-bit, a null param, or a dst that cannot take src's geometry. progress is not used.
RASTRELLE_API int GaussBlur(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

#endif
