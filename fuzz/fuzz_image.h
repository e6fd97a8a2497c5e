// Small images of the fuzzer's choosing for the fuzzers of the image operations.
#pragma once

#include <rastrelle/handles.h>

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

// A new image handle of one of the depths (0: empty), at most maxWidth x maxHeight pixels, its
// bytes a pattern drawn from a seed.
template <size_t N>
void* MakeFuzzImage(FuzzInput& in, int maxWidth, int maxHeight, const int (&depths)[N]) {
    void* image = DICreate();
    const int depth = depths[in.Take<uint8_t>() % N];
    if (depth != 0) {
        const int width = in.Small(maxWidth);  // read first: the order of arguments is unspecified
        DISetContent(image, width, in.Small(maxHeight), depth);
    }
    const uint32_t seed = in.Take<uint32_t>();
    uint8_t* bits = DIGetBits(image);
    for (int i = 0; i < DIGetDataSize(image); ++i) bits[i] = static_cast<uint8_t>(seed * (i + 1) >> 5);
    return image;
}
