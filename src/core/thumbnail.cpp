/*
 * Creates a new image of the requested size in the source's bit depth and fills it by bilinear
 * resizing, with 24-bit images going through 32 bits. The caller owns the returned handle.
 */
#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/resize_through_32.h"

using namespace rastrelle;

void* DICreateThumbnail(void* image, int width, int height) {
    if (!image || !AsImage(image)->m_pInfo || width < 0 || height < 0) return nullptr;
    const int bitCount = ImageBitCount(*AsImage(image));
    DibImage* thumbnail = AsImage(DICreate());
    // On failure nobody else holds the new handle, so it is destroyed here.
    if (!thumbnail->Create(width, height, bitCount)) {
        DIDestroy(thumbnail);
        return nullptr;
    }
    if (bitCount == 24) {
        ResizeThrough32(thumbnail, image, INTERP_BILINEAR);
    } else {
        DIImageResize(thumbnail, image, INTERP_BILINEAR);
    }
    return thumbnail;
}
