// Every decoder of the codec layer, chosen by the input's first bytes, on arbitrary input: once
// into top-down rows, once into a bottom-up block (as loads into an image do), and once from a
// file holding the input into another bottom-up block (as a load reads it, only as far as its
// decoder goes), which must all hold the same picture.
#include "codec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

// One file in memory for the whole run, rewritten with each input; its path is the process's
// own name for the descriptor.
class InputFile {
public:
    InputFile() : fd_(memfd_create("codec_fuzz", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_)) {
        if (fd_ < 0) __builtin_trap();
    }

    const char* Holding(const uint8_t* data, size_t size) {
        if (ftruncate(fd_, 0) != 0) __builtin_trap();
        for (size_t done = 0; done < size;) {
            const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) __builtin_trap();
            done += static_cast<size_t>(n);
        }
        return path_.c_str();
    }

private:
    int fd_;
    std::string path_;
};

bool SamePicture(const kxcodec::PictureBlock& a, const kxcodec::PictureBlock& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), a.RowBytes()) != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static InputFile file;
    kxcodec::DecodedImage image;
    BottomUpBlock block, fromFile;
    const bool topDown = kxcodec::DecodeMemory(data, size, kMaxFuzzPixels, image);
    if (topDown != kxcodec::DecodeMemory(data, size, kMaxFuzzPixels, block)) __builtin_trap();
    if (topDown != kxcodec::DecodeFile(file.Holding(data, size), kMaxFuzzPixels, fromFile)) __builtin_trap();
    if (!topDown) return 0;
    const kxcodec::PictureBlock topDownRows{image.pixels.get(), image.width, image.height, false};
    if (!SamePicture(block.Picture(), topDownRows) || !SamePicture(fromFile.Picture(), topDownRows)) __builtin_trap();
    return 0;
}
