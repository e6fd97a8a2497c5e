// Images and captured log lines for the tests of the accelerated operations.
#pragma once

#include "accel/accel_images.h"

#include <kxlog.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Collects every KXLogEx line while it lives.
class LogCapture {
public:
    LogCapture() { KXLogSetCapture(&Collect, this); }
    ~LogCapture() { KXLogSetCapture(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;

    std::vector<std::wstring> lines;

private:
    static void Collect(const wchar_t* line, void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(line); }
};

// A pixel as its 4 bytes read little-endian: 0xAARRGGBB.
inline uint32_t StoredPixel(void* image, int x, int storedRow) {
    uint32_t v;
    std::memcpy(&v, DIGetBits(image) + storedRow * DIGetPitch(image) + 4 * x, 4);
    return v;
}

inline void SetStoredPixel(void* image, int x, int storedRow, uint32_t v) {
    std::memcpy(DIGetBits(image) + storedRow * DIGetPitch(image) + 4 * x, &v, 4);
}

// A w x h image at the bit count with every 32-bit pixel set to fill.
inline rastrelle::OwnedImage MakeImage(int w, int h, uint32_t fill = 0, int bitCount = 32) {
    rastrelle::OwnedImage image(DICreate());
    DISetContent(image.get(), w, h, bitCount);
    if (bitCount == 32)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) SetStoredPixel(image.get(), x, y, fill);
    return image;
}

// Pixel (x, row) holds a value unique to its place, opaque.
inline rastrelle::OwnedImage MakeNumbered(int w, int h) {
    rastrelle::OwnedImage image = MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetStoredPixel(image.get(), x, y, 0xFF000000u | (y << 8) | x);
    return image;
}
