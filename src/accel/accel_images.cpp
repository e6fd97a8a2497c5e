/*
 * Turns image handles into borrowed views of their 32-bit pixels, checks handle pairs, and makes
 * new images whose owning pointer destroys them when a step fails.
 */
#include "accel/accel_images.h"

#include "core/dib_geometry.h"
#include "core/handle_image.h"
#include "core/image_blocks.h"

namespace rastrelle {

std::optional<Image32> As32Bit(void* handle) {
    if (!handle || DIGetBitCount(handle) != kImageBitCount) return std::nullopt;
    // The view only borrows the pixels, so it must not be used after the image is destroyed or
    // re-sized.
    return Image32{DIGetBits(handle), DIGetPitch(handle), DIGetWidth(handle), DIGetHeight(handle)};
}

bool PassStandardChecks(void* destination, void* source) {
    const auto present = [](void* h) { return h && DIGetBits(h) && DIGetBitCount(h) == kImageBitCount; };
    return present(destination) && present(source);
}

OwnedImage NewImage32(int width, int height) {
    OwnedImage image(DICreate());
    if (!DISetContent(image.get(), width, height, kImageBitCount) || !DIGetBits(image.get())) image.reset();
    return image;
}

OwnedImage NewUnsetImage32(int width, int height) {
    OwnedImage image(DICreate());
    // The geometry is checked before the block size is computed from it.
    if (!image || !DibGeometryFits(width, height, kImageBitCount)) return nullptr;
    unsigned char* block = NewUnsetPixelBlock(DibPixelBlockSize(width, height, kImageBitCount));
    if (!block) return nullptr;
    if (!CreateWithPixelBlock(*AsImage(image.get()), width, height, kImageBitCount, block)) {
        // The image takes the block over only on success, so a failure leaves it to be freed here.
        FreePixelBlock(block);
        return nullptr;
    }
    return image;
}

}  // namespace rastrelle
