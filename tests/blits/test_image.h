// Images for the tests: an owning handle with pixel access by picture row from the top.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/handles.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace blits_test {

class TestImage {
public:
    TestImage() : handle_(DICreate()) {}
    TestImage(int width, int height, int bitCount) : TestImage() { DISetContent(handle_, width, height, bitCount); }
    TestImage(const TestImage& other) : TestImage() { DICopyImage(handle_, other.handle_); }
    TestImage& operator=(const TestImage&) = delete;
    ~TestImage() { DIDestroy(handle_); }

    void* handle() const { return handle_; }
    DibImage* image() const { return static_cast<DibImage*>(handle_); }
    int width() const { return DIGetWidth(handle_); }
    int height() const { return DIGetHeight(handle_); }

    uint8_t* Byte(int offset, int y) const {
        return DIGetBits(handle_) + static_cast<ptrdiff_t>(height() - 1 - y) * DIGetPitch(handle_) + offset;
    }
    uint32_t Get32(int x, int y) const {
        uint32_t v;
        std::memcpy(&v, Byte(4 * x, y), 4);
        return v;
    }
    void Set32(int x, int y, uint32_t v) const { std::memcpy(Byte(4 * x, y), &v, 4); }

    // Every byte of the pixel rows set from its position, so that moved bytes are told apart.
    void FillPattern(uint32_t seed = 1) const {
        uint8_t* bits = DIGetBits(handle_);
        for (int i = 0; i < DIGetDataSize(handle_); ++i) bits[i] = static_cast<uint8_t>((i * 37 + seed * 101) >> 1);
    }
    // The pattern with every alpha byte 255 (32-bit images).
    void FillOpaquePattern(uint32_t seed) const {
        FillPattern(seed);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) Set32(x, y, Get32(x, y) | 0xFF000000u);
    }
    std::vector<uint8_t> Rows() const {
        const uint8_t* bits = DIGetBits(handle_);
        return std::vector<uint8_t>(bits, bits + DIGetDataSize(handle_));
    }

private:
    void* handle_;
};

// An image handle the library made for the caller.
struct HandleDeleter {
    void operator()(void* handle) const { DIDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

inline uint32_t Bgra(int b, int g, int r, int a) {
    return uint32_t(b & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(r & 0xFF) << 16 | uint32_t(a & 0xFF) << 24;
}

}  // namespace blits_test
