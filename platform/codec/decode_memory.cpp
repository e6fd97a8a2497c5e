#include "codec.h"

#include "decoders.h"
#include "file_read.h"

#include <cstring>
#include <new>
#include <vector>

namespace kxcodec {
namespace {

using Decoder = bool (*)(const DecodeInput&, DecodedImage&);

struct Signature {
    const char* bytes;
    size_t length;
    Decoder decode;
};

// Formats are told apart by their first bytes only, never by a file name.
constexpr Signature kSignatures[] = {
    {"BM", 2, DecodeBmp},
    {"\xFF\xD8\xFF", 3, DecodeJpeg},
    {"\x89PNG\r\n\x1A\n", 8, DecodePng},
    {"GIF87a", 6, DecodeGif},
    {"GIF89a", 6, DecodeGif},
    {"II*\0", 4, DecodeTiff},
    {"MM\0*", 4, DecodeTiff},
    {"II+\0", 4, DecodeTiff},
    {"MM\0+", 4, DecodeTiff},
    {"RIFF", 4, DecodeWebp},  // libwebp itself checks the WEBP form type
};

Decoder FindDecoder(const uint8_t* data, size_t size) {
    for (const Signature& s : kSignatures) {
        if (size >= s.length && std::memcmp(data, s.bytes, s.length) == 0) return s.decode;
    }
    return nullptr;
}

}  // namespace

bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, DecodedImage& out) {
    if (!data) return false;
    const Decoder decode = FindDecoder(data, size);
    if (!decode) return false;
    try {
        DecodedImage picture;
        if (!decode(DecodeInput{data, size, maxPixels}, picture)) return false;
        out = std::move(picture);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DecodeMemory(const uint8_t* data, size_t size, DecodedImage& out) {
    return DecodeMemory(data, size, INT64_MAX, out);
}

bool DecodeFile(const char* path, DecodedImage& out) {
    if (!path) return false;
    try {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes)) return false;
        return DecodeMemory(bytes.data(), bytes.size(), out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace kxcodec
