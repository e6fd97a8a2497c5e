// Small images for the fuzzers: host-chosen sides and a host-seeded pattern of pixel bytes.
#pragma once

#include <rastrelle/handles.h>

#include "fuzz_input.h"

#include <cstdint>

// A new image of up to maxSide x maxSide pixels at the bit count (possibly without pixels).
inline void* FuzzPicture(FuzzInput& in, int maxSide, int bitCount) {
    void* image = DICreate();
    DISetContent(image, in.Small(maxSide), in.Small(maxSide), bitCount);
    if (uint8_t* bits = DIGetBits(image)) {
        const uint32_t seed = in.Take<uint32_t>();
        for (int i = 0; i < DIGetDataSize(image); ++i) bits[i] = static_cast<uint8_t>(seed * (i + 1) >> 13);
    }
    return image;
}
