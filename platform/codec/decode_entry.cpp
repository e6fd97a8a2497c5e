// The decode entry points: a file or a block of memory, its format told from its first bytes.
#include "codec.h"

#include "decoders.h"
#include "regular_file.h"
#include "unique_fd.h"

#include <cstring>
#include <memory>
#include <new>

namespace kxcodec {
namespace {

using Decoder = bool (*)(const DecodeInput&);

struct Signature {
    const char* bytes;
    size_t length;
    Decoder decode;
};

// Formats are told apart by their first bytes only, never by a file name; nothing past them is
// read from a file that has none of them. A '?' stands for any byte.
constexpr char kAnyByte = '?';
constexpr size_t kSignatureBytes = 12;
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
    {"RIFF????WEBP", 12, DecodeWebp},  // a RIFF file of another form (a video, a sound) is none of ours
};

bool Matches(const Signature& s, const uint8_t* head, size_t size) {
    if (size < s.length) return false;
    for (size_t i = 0; i < s.length; ++i) {
        if (s.bytes[i] != kAnyByte && static_cast<uint8_t>(s.bytes[i]) != head[i]) return false;
    }
    return true;
}

Decoder FindDecoder(ByteSource& source) {
    uint8_t head[kSignatureBytes];
    const size_t size = source.ReadAt(0, head, sizeof head);
    for (const Signature& s : kSignatures) {
        if (Matches(s, head, size)) return s.decode;
    }
    return nullptr;
}

bool Decode(ByteSource& source, int64_t maxPixels, PictureAllocator& target) {
    const Decoder decode = FindDecoder(source);
    if (!decode) return false;
    try {
        return decode(DecodeInput{&source, maxPixels, &target});
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Top-down blocks of its own, handed over as a DecodedImage.
class OwnBlock final : public PictureAllocator {
public:
    PictureBlock Allocate(int width, int height, bool zeroed) override {
        block_ = {nullptr, width, height, false};
        const size_t bytes = block_.ByteCount();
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
    ByteSource source(data, size);
    return Decode(source, maxPixels, target);
}

bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, DecodedImage& out) {
    OwnBlock block;
    if (!DecodeMemory(data, size, maxPixels, block)) return false;
    block.HandOver(out);
    return true;
}

bool DecodeMemory(const uint8_t* data, size_t size, DecodedImage& out) {
    return DecodeMemory(data, size, INT64_MAX, out);
}

bool DecodeFile(const char* path, int64_t maxPixels, PictureAllocator& target) {
    if (!path) return false;
    uint64_t size = 0;
    const UniqueFd fd(OpenRegularFile(path, &size));
    if (!fd) return false;
    ByteSource source(fd.get(), size);
    return Decode(source, maxPixels, target);
}

bool DecodeFile(const char* path, DecodedImage& out) {
    OwnBlock block;
    if (!DecodeFile(path, INT64_MAX, block)) return false;
    block.HandOver(out);
    return true;
}

}  // namespace kxcodec
