// The walk of the tone operations: the input's width x height pixels, 4 bytes a step from the start
// of both pixel blocks, each colour byte through a map and the alpha byte copied.
#pragma once

#include "accel/accel_images.h"
#include "core/bgra_layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace rastrelle {

struct WalkImages {
    Image32 output;
    Image32 input;

    std::size_t Pixels() const { return static_cast<std::size_t>(input.width) * static_cast<std::size_t>(input.height); }
};

// The standard checks, and the output's block holds the input's pixels in storage order.
std::optional<WalkImages> CheckWalkImages(void* output, void* input);

// Output byte k = map(k, input byte k) for k = 0, 1, 2; byte 3 copied.
template <typename Map>
void WalkColourBytes(const WalkImages& images, Map map) {
    const uint8_t* in = images.input.bits;
    uint8_t* out = images.output.bits;
    const std::size_t bytes = kPixelBytes * images.Pixels();
    for (std::size_t i = 0; i < bytes; i += kPixelBytes) {
        for (int k = 0; k < kColourBytes; ++k) out[i + k] = map(k, in[i + k]);
        out[i + kAlphaByte] = in[i + kAlphaByte];
    }
}

// A 256-entry table applied to every colour byte.
struct ByteTable {
    uint8_t entries[256];
    uint8_t operator()(int, uint8_t v) const { return entries[v]; }
};

// Copies the input's first bytes into the output (the caller has checked that they fit); the two
// may be one image.
void CopyBlock(const WalkImages& images, std::size_t bytes);

}  // namespace rastrelle
