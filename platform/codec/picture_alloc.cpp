/*
 * Refuses a picture whose size breaks the image limits or the caller's pixel budget before any
 * block is requested, so an oversized header costs no allocation.
 */
#include "decoders.h"

namespace kxcodec {

bool PictureFits(const DecodeInput& in, int64_t width, int64_t height) {
    return FitsImageLimits(width, height) && width * height <= in.maxPixels;
}

bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed, PictureBlock& picture) {
    if (!PictureFits(in, width, height)) return false;
    picture = in.target->Allocate(static_cast<int>(width), static_cast<int>(height), zeroed);
    return picture.bytes != nullptr;
}

}  // namespace kxcodec
