/*
 * Turns image handles into the pointer, pitch and size that IPP calls take, and makes new images
 * that stay owned until released.
 */
#include "accel/accel_images.h"

namespace rastrelle {

std::optional<Image32> As32Bit(void* handle) {
    if (!handle || DIGetBitCount(handle) != kImageBitCount) return std::nullopt;
    return Image32{DIGetBits(handle), DIGetPitch(handle), DIGetWidth(handle), DIGetHeight(handle)};
}

bool PassStandardChecks(void* destination, void* source) {
    const auto present = [](void* h) { return h && DIGetBits(h) && DIGetBitCount(h) == kImageBitCount; };
    return present(destination) && present(source);
}

OwnedImage NewImage32(int width, int height) {
    OwnedImage image(DICreate());
    // The handle is already owned, so failing either step destroys it and returns null.
    if (!DISetContent(image.get(), width, height, kImageBitCount) || !DIGetBits(image.get())) image.reset();
    return image;
}

}  // namespace rastrelle
