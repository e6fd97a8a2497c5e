#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/bgra_layout.h"
#include "core/pixel_access.h"

#include <cstddef>
#include <cstring>

using namespace rastrelle;

namespace {

// Blue, green and red of a 32-bit image into a 24-bit image of the same size.
void NarrowTo24(const DibImage& wide, const DibImage& narrow) {
    const int width = ImageWidth(wide);
    for (int y = 0; y < ImageHeight(wide); ++y) {
        const uint8_t* in = RowFromTop(wide, y);
        uint8_t* out = RowFromTop(narrow, y);
        for (int x = 0; x < width; ++x) std::memcpy(out + ptrdiff_t{x} * kColourBytes, in + ptrdiff_t{x} * kPixelBytes, kColourBytes);
    }
}

// The 32-bit resize does the work for 24-bit images too: the source widened to 32 bits,
// resized, and narrowed back. The results are those of resizing blue, green and red alone.
void ResizeThrough32(void* thumbnail, void* image, int width, int height) {
    void* wideSource = ConvertImgTo32B(image);
    void* wideThumbnail = DICreate();
    if (wideSource && DISetContent(wideThumbnail, width, height, 32) &&
        DIImageResize(wideThumbnail, wideSource, INTERP_BILINEAR)) {
        NarrowTo24(*static_cast<DibImage*>(wideThumbnail), *static_cast<DibImage*>(thumbnail));
    }
    DIDestroy(wideThumbnail);
    DIDestroy(wideSource);
}

}  // namespace

void* DICreateThumbnail(void* image, int width, int height) {
    if (!image || !static_cast<DibImage*>(image)->m_pInfo || width < 0 || height < 0) return nullptr;
    const int bitCount = ImageBitCount(*static_cast<DibImage*>(image));
    auto* thumbnail = static_cast<DibImage*>(DICreate());
    if (!thumbnail->Create(width, height, bitCount)) {
        DIDestroy(thumbnail);
        return nullptr;
    }
    if (bitCount == 24) {
        ResizeThrough32(thumbnail, image, width, height);
    } else {
        DIImageResize(thumbnail, image, INTERP_BILINEAR);
    }
    return thumbnail;
}
