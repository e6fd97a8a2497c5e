/*
 * Admits image pairs to the byte walk and does its plain copy.
 */
#include "accel/colour_walk.h"

#include <cstring>

namespace rastrelle {

namespace {

int64_t BlockBytes(const Image32& image) { return int64_t{image.pitch} * image.height; }

}  // namespace

std::optional<WalkImages> CheckWalkImages(void* output, void* input) {
    if (!PassStandardChecks(output, input)) return std::nullopt;
    const WalkImages images{*As32Bit(output), *As32Bit(input)};
    // Compares bytes, not shapes: with unpadded rows, a 200 x 50 output can take a 100 x 100
    // input.
    if (BlockBytes(images.output) < BlockBytes(images.input)) return std::nullopt;
    return images;
}

void CopyBlock(const WalkImages& images, std::size_t bytes) { std::memmove(images.output.bits, images.input.bits, bytes); }

}  // namespace rastrelle
