/*
 * Resizes a 24-bit image by way of two temporary 32-bit images: the widened source and a
 * destination of the final size, whose colour bytes are then copied back row by row. Nothing is
 * returned, so a caller is not told of a failure.
 */
#include "core/resize_through_32.h"

#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/bgra_layout.h"
#include "core/pixel_access.h"

#include <cstddef>
#include <cstring>

namespace {

using namespace rastrelle;

// Blue, green and red of a 32-bit image into a 24-bit image of the same size.
void NarrowTo24(const DibImage& wide, const DibImage& narrow) {
    const int width = ImageWidth(wide);
    for (int y = 0; y < ImageHeight(wide); ++y) {
        const uint8_t* in = RowFromTop(wide, y);
        uint8_t* out = RowFromTop(narrow, y);
        for (int x = 0; x < width; ++x)
            std::memcpy(out + ptrdiff_t{x} * kColourBytes, in + ptrdiff_t{x} * kPixelBytes, kColourBytes);
    }
}

}  // namespace

void rastrelle::ResizeThrough32(void* dst, void* src, IMAGE_INTERPOLATION mode) {
    const auto& narrow = *static_cast<DibImage*>(dst);
    void* wideSource = ConvertImgTo32B(src);
    void* wideDestination = DICreate();
    // The size comes from dst because the narrowing loop takes its bounds from the wide image and
    // writes the same rows and columns of dst.
    if (wideSource && DISetContent(wideDestination, ImageWidth(narrow), ImageHeight(narrow), 32) &&
        DIImageResize(wideDestination, wideSource, mode)) {
        NarrowTo24(*static_cast<DibImage*>(wideDestination), narrow);
    }
    // Reached whichever step failed, since both temporaries belong to this function.
    DIDestroy(wideDestination);
    DIDestroy(wideSource);
}
