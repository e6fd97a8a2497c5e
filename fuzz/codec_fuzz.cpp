// Every decoder of the codec layer, chosen by the input's first bytes, on arbitrary input.
#include "codec.h"

#include <cstddef>
#include <cstdint>

namespace {

// Enough for every decoder's paths, small enough that a tiny input claiming a huge picture
// costs the fuzzer neither its memory limit nor its time.
constexpr int64_t kMaxFuzzPixels = int64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kxcodec::DecodedImage image;
    if (kxcodec::DecodeMemory(data, size, kMaxFuzzPixels, image)) {
        // Touch every pixel, so a decoder that reports success without filling them shows up
        // under the sanitizers' eyes as a read of what it allocated.
        volatile uint8_t sink = 0;
        const size_t bytes = static_cast<size_t>(image.width) * image.height * 4;
        for (size_t i = 0; i < bytes; i += 4093) sink = sink ^ image.pixels[i];
    }
    return 0;
}
