// Drop shadows: a picture laid over its own blurred, coloured and offset alpha in a larger
// 32-bit image, and the image-handle operations the shadow is built from.
//
// With n = max(nSmooth, 2) and m = n / 2, the shadow is the picture's alpha blurred over
// (width + m) x (height + m) pixels. The result has (width + |nOffsetX| + m) x
// (height + |nOffsetY| + m) pixels: the shadow colour everywhere with the shadow's alpha
// scaled by nAlpha percent at (max(nOffsetX, 0), max(nOffsetY, 0)) and alpha 0 elsewhere
// (pixels whose scaled alpha is 0 are 0 in all four bytes), then the picture merged over it
// at (max(-nOffsetX, 0), max(-nOffsetY, 0)).
#ifndef RASTRELLE_PCL_SHADOW_H
#define RASTRELLE_PCL_SHADOW_H

#include <rastrelle/image_filter_param.h>
#include <rastrelle/pcl_image.h>

#include <cstddef>
#include <cstdint>

struct tagSHADOWDATA {
    int32_t nSmooth;       // blur size; below 2 counts as 2
    tagRGBQUAD crShadow;   // blue, green, red; the fourth byte is not read
    int32_t nAlpha;        // opacity percent
    int32_t nOffsetX;      // positive to the right
    int32_t nOffsetY;      // positive downwards
};

static_assert(sizeof(tagSHADOWDATA) == 20 && offsetof(tagSHADOWDATA, nOffsetY) == 16,
              "five 32-bit fields without padding");

// dst becomes src with its drop shadow. Nothing happens for a null record, a dst that is empty
// or not 32-bit, a src that is not 32-bit, or a result larger than an image can be. dst may be
// src. progress is not used.
RASTRELLE_API void ImgAddShadow(FCObjImage& dst, FCObjImage& src, tagSHADOWDATA* shadow, ImageProgress* progress);

// The image becomes itself with its drop shadow, under the conditions of ImgAddShadow.
RASTRELLE_API void ImgAddShadow0(FCObjImage& image, tagSHADOWDATA* shadow, ImageProgress* progress);

// ImgAddShadow with nSmooth = nParam2, the colour from nParam1 (red bits 0-7, green 8-15,
// blue 16-23), nAlpha = nValue and the offset (nParam3, nParam4): 1 done, 0 when nothing was
// done. progress is not used.
RASTRELLE_API int AddShadow(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress);

// The image becomes its blurred shadow: (width + n / 2) x (height + n / 2) pixels at 32 bits,
// whose alpha falls off softly towards the edges. Unchanged when it cannot be framed.
RASTRELLE_API void ShadowImplement3(void* image, int size);

// Box blur of a 32-bit image in place (see <rastrelle/pcl_blur.h>) with a frame of white with
// alpha 0, its alpha A then ramped: below 128 it becomes 0, from 128 up 2 * A - 256. Other
// images are left alone.
RASTRELLE_API void ShadowImplement2(void* image, int size);

// dst becomes a 24-bit image of src's size whose blue, green and red are src's alpha: 1, or 0
// for a null image, a src that is not 32-bit, or a dst that cannot take the geometry.
RASTRELLE_API int GetAlphaChannelImage(void* src, void* dst);

// The same as ConvertGrayImage2 of <rastrelle/pcl_neighbourhood_effects.h>: a 24- or 32-bit
// image becomes 8-bit grey.
RASTRELLE_API int ConvertGrayImage(void* image);

// BltMaskEx8 of <rastrelle/fills_blits.h> with each mask value m taken as m * percent / 100,
// limited to 0..255.
RASTRELLE_API int BltMaskEx8(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY,
                             int percent);

// The same as ExpandFrame of <rastrelle/pcl_blur.h>.
RASTRELLE_API void* ExpandFrame2(void* image, unsigned int flag, int left, int top, int right, int bottom);
RASTRELLE_API void* ExpandFrame3(void* image, unsigned int flag, int left, int top, int right, int bottom);

#endif
