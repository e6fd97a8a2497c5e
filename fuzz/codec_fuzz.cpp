// Every decoder of the codec layer, chosen by the input's first bytes, on arbitrary input: once
// into top-down rows, once into a bottom-up block (as loads into an image do), which must hold
// the same picture.
#include "codec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Enough for every decoder's paths, small enough that a tiny input claiming a huge picture
// costs the fuzzer neither its memory limit nor its time.
constexpr int64_t kMaxFuzzPixels = int64_t{1} << 22;

// A block of exactly the picture's size, so a decoder writing past it shows up at once.
class BottomUpBlock final : public kxcodec::PictureAllocator {
public:
    kxcodec::PictureBlock Allocate(int width, int height, bool zeroed) override {
        picture_ = {nullptr, width, height, true};
        bytes_.assign(picture_.ByteCount(), zeroed ? 0 : 0xA5);
        picture_.bytes = bytes_.data();
        return picture_;
    }
    const kxcodec::PictureBlock& Picture() const { return picture_; }

private:
    kxcodec::PictureBlock picture_;
    std::vector<uint8_t> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kxcodec::DecodedImage image;
    BottomUpBlock block;
    const bool topDown = kxcodec::DecodeMemory(data, size, kMaxFuzzPixels, image);
    if (topDown != kxcodec::DecodeMemory(data, size, kMaxFuzzPixels, block)) __builtin_trap();
    if (!topDown) return 0;
    const kxcodec::PictureBlock& picture = block.Picture();
    if (picture.width != image.width || picture.height != image.height) __builtin_trap();
    for (int y = 0; y < image.height; ++y) {
        if (std::memcmp(picture.Row(y), image.pixels.get() + picture.RowBytes() * y, picture.RowBytes()) != 0)
            __builtin_trap();
    }
    return 0;
}
