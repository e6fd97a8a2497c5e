#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/pixel_access.h"
#include "core/resize_through_32.h"

using namespace rastrelle;

void* DICreateThumbnail(void* image, int width, int height) {
    if (!image || !static_cast<DibImage*>(image)->m_pInfo || width < 0 || height < 0) return nullptr;
    const int bitCount = ImageBitCount(*static_cast<DibImage*>(image));
    auto* thumbnail = static_cast<DibImage*>(DICreate());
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
