/*
 * Finds the decoder for a block of bytes from its opening signature and runs it, with the pixels
 * going to an allocator. The overloads all end in the DecodeMemory that takes a PictureAllocator;
 * those that fill a DecodedImage pass an OwnBlock and hand it over only after success, which keeps
 * the caller's image untouched on failure. Running out of memory becomes a plain false.
 */
#include "codec.h"

#include "decoders.h"
#include "file_read.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace kxcodec {
namespace {

using Decoder = bool (*)(const DecodeInput&);

struct Signature {
    const char* bytes;
    // Stored rather than measured, since the TIFF signatures contain a zero byte where strlen
    // would stop.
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
        // The size test comes first so that memcmp doesn't read beyond a short input.
        if (size >= s.length && std::memcmp(data, s.bytes, s.length) == 0) return s.decode;
    }
    return nullptr;
}

// Top-down blocks of its own, handed over as a DecodedImage.
class OwnBlock final : public PictureAllocator {
public:
    PictureBlock Allocate(int width, int height, bool zeroed) override {
        block_ = {nullptr, width, height, false};
        const size_t bytes = block_.ByteCount();
        // A failed allocation leaves a null pointer, which is how the block tells the decoder that
        // there is no memory.
        pixels_.reset(new (std::nothrow) uint8_t[bytes]);
        if (pixels_ && zeroed) std::memset(pixels_.get(), 0, bytes);
        block_.bytes = pixels_.get();
        return block_;
    }

    void HandOver(DecodedImage& out) {
        out.width = block_.width;
        out.height = block_.height;
        out.pixels = std::move(pixels_);
    }

private:
    PictureBlock block_;
    std::unique_ptr<uint8_t[]> pixels_;
};

}  // namespace

bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, PictureAllocator& target) {
    if (!data) return false;
    const Decoder decode = FindDecoder(data, size);
    if (!decode) return false;
    try {
        return decode(DecodeInput{data, size, maxPixels, &target});
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, DecodedImage& out) {
    OwnBlock block;
    if (!DecodeMemory(data, size, maxPixels, block)) return false;
    block.HandOver(out);
    return true;
}

bool DecodeMemory(const uint8_t* data, size_t size, DecodedImage& out) {
    // INT64_MAX means no budget of the caller's own; AllocatePicture still applies the image
    // limits.
    return DecodeMemory(data, size, INT64_MAX, out);
}

bool DecodeFile(const char* path, int64_t maxPixels, PictureAllocator& target) {
    if (!path) return false;
    try {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes)) return false;
        // An empty file is refused in any case: either data() is null or no signature fits in zero
        // bytes.
        return DecodeMemory(bytes.data(), bytes.size(), maxPixels, target);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DecodeFile(const char* path, DecodedImage& out) {
    OwnBlock block;
    if (!DecodeFile(path, INT64_MAX, block)) return false;
    block.HandOver(out);
    return true;
}

}  // namespace kxcodec
