/*
 * Checks a picture's size against the limits before asking the caller's target for memory, so a
 * refused size allocates nothing.
 */
#include "decoders.h"

namespace kxcodec {

bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed, PictureBlock& picture) {
    if (!FitsImageLimits(width, height) || width * height > in.maxPixels) return false;
    picture = in.target->Allocate(static_cast<int>(width), static_cast<int>(height), zeroed);
    return picture.bytes != nullptr;
}

}  // namespace kxcodec
