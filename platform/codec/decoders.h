// The decoders behind DecodeMemory and DecodeFile, one per format, and what they share.
#pragma once

#include "byte_source.h"
#include "codec.h"

#include <cstddef>
#include <cstdint>

namespace kxcodec {

// The file's bytes, the largest picture (in pixels) the caller accepts and where it goes. A
// decoder reads only as much of the source as it needs.
struct DecodeInput {
    ByteSource* source = nullptr;
    int64_t maxPixels = 0;
    PictureAllocator* target = nullptr;
};

// Whether a picture of width x height fits the image limits and the caller's budget.
bool PictureFits(const DecodeInput& in, int64_t width, int64_t height);

// Gives picture the size width x height and room for its pixels from the caller's allocator,
// when that size fits the image limits and the caller's budget; the pixels are zeroed when
// asked. False otherwise, also when the memory cannot be had.
bool AllocatePicture(const DecodeInput& in, int64_t width, int64_t height, bool zeroed, PictureBlock& picture);

// For decoders that need their stream in memory: decodes the first length bytes of the source,
// where the decoder reckons that its stream ends, and, should that fail while the source holds
// more, the whole source. A decoder that succeeds has read nothing past its stream's end, so it
// gives what the whole file gives; a reckoning that falls short costs a second decode, never a
// refusal.
using StreamDecoder = bool (*)(const DecodeInput& in, const uint8_t* data, size_t size);
bool DecodeStreamFront(const DecodeInput& in, uint64_t length, StreamDecoder decode);

bool DecodeBmp(const DecodeInput& in);
bool DecodeJpeg(const DecodeInput& in);
bool DecodePng(const DecodeInput& in);
bool DecodeGif(const DecodeInput& in);
bool DecodeTiff(const DecodeInput& in);
bool DecodeWebp(const DecodeInput& in);

}  // namespace kxcodec
