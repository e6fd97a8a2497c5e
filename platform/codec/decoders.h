// The decoders behind DecodeMemory, one per format, and what they share.
#pragma once

#include "codec.h"

#include <cstddef>
#include <cstdint>

namespace kxcodec {

// The file's bytes and the largest picture (in pixels) the caller accepts.
struct DecodeInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    int64_t maxPixels = 0;
};

// Gives picture the size width x height and room for its pixels, when that size fits the
// image limits and the caller's budget; the pixels are zeroed when asked. False (and picture
// unchanged) otherwise, also when the memory cannot be had.
bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed,
                     DecodedImage& picture);

bool DecodeBmp(const DecodeInput& in, DecodedImage& out);
bool DecodeJpeg(const DecodeInput& in, DecodedImage& out);
bool DecodePng(const DecodeInput& in, DecodedImage& out);
bool DecodeGif(const DecodeInput& in, DecodedImage& out);
bool DecodeTiff(const DecodeInput& in, DecodedImage& out);
bool DecodeWebp(const DecodeInput& in, DecodedImage& out);

}  // namespace kxcodec
