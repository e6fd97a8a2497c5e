#include "decoders.h"

#include <cstring>
#include <new>

namespace kxcodec {

bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed,
                     DecodedImage& picture) {
    if (!FitsImageLimits(width, height) || width * height > in.maxPixels) return false;
    const size_t bytes = static_cast<size_t>(width * height) * 4;
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[bytes]);
    if (!pixels) return false;
    if (zeroed) std::memset(pixels.get(), 0, bytes);
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels = std::move(pixels);
    return true;
}

}  // namespace kxcodec
