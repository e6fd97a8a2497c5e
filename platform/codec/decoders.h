// The decoders behind DecodeMemory, one per format, and what they share.
#pragma once

#include "codec.h"

#include <cstddef>
#include <cstdint>

namespace kxcodec {

// The file's bytes, the largest picture (in pixels) the caller accepts and where it goes.
struct DecodeInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    int64_t maxPixels = 0;
    PictureAllocator* target = nullptr;
};

// Gives picture the size width x height and room for its pixels from the caller's allocator,
// when that size fits the image limits and the caller's budget; the pixels are zeroed when
// asked. False otherwise, also when the memory cannot be had.
bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed, PictureBlock& picture);

bool DecodeBmp(const DecodeInput& in);
bool DecodeJpeg(const DecodeInput& in);
bool DecodePng(const DecodeInput& in);
bool DecodeGif(const DecodeInput& in);
bool DecodeTiff(const DecodeInput& in);
bool DecodeWebp(const DecodeInput& in);

}  // namespace kxcodec
