// Small 32-bit images for the geometry tests, pixels addressed from the top.
#pragma once

#include <rastrelle/dib_image.h>

#include "core/pixel_access.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace geometry_test {

using Bgra = std::array<uint8_t, 4>;

inline std::unique_ptr<DibImage> MakeImage(int width, int height, int bitCount = 32) {
    auto image = std::make_unique<DibImage>();
    image->Create(width, height, bitCount);
    return image;
}

inline Bgra PixelAt(const DibImage& image, int x, int y) {
    Bgra p;
    std::memcpy(p.data(), rastrelle::Pixel32(image, x, y), 4);
    return p;
}

inline void SetPixel(DibImage& image, int x, int y, const Bgra& p) {
    std::memcpy(rastrelle::Pixel32(image, x, y), p.data(), 4);
}

// A colour that names its pixel: blue the column, green the row (both below 256 here).
inline Bgra Tag(int x, int y) { return {uint8_t(x), uint8_t(y), uint8_t(x * 7 + y * 13), 128}; }

// An image whose pixels carry their own coordinates.
inline std::unique_ptr<DibImage> MakeTagged(int width, int height) {
    auto image = MakeImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, Tag(x, y));
    return image;
}

// Pixels that vary smoothly and differently in each channel, for the bilinear samplers.
inline std::unique_ptr<DibImage> MakeGradient(int width, int height) {
    auto image = MakeImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(*image, x, y, {uint8_t(x * 5), uint8_t(y * 3), uint8_t((x * y) % 251), uint8_t(255 - x - y)});
    return image;
}

// Pixels with no pattern at all (a fixed sequence), so interpolations meet every kind of
// neighbour difference.
inline std::unique_ptr<DibImage> MakeNoise(int width, int height) {
    auto image = MakeImage(width, height);
    uint32_t state = 2463534242u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            SetPixel(*image, x, y, {uint8_t(state), uint8_t(state >> 8), uint8_t(state >> 16), uint8_t(state >> 24)});
        }
    return image;
}

inline std::unique_ptr<DibImage> Copy(const DibImage& image) {
    auto copy = std::make_unique<DibImage>();
    copy->CopyFrom(image);
    return copy;
}

inline bool SamePixels(const DibImage& a, const DibImage& b) {
    const int w = rastrelle::ImageWidth(a), h = rastrelle::ImageHeight(a);
    if (w != rastrelle::ImageWidth(b) || h != rastrelle::ImageHeight(b)) return false;
    for (int y = 0; y < h; ++y)
        if (std::memcmp(rastrelle::RowFromTop(a, y), rastrelle::RowFromTop(b, y), size_t(w) * 4) != 0) return false;
    return true;
}

inline constexpr Bgra kTransparentWhite = {255, 255, 255, 0};
inline constexpr Bgra kOpaqueWhite = {255, 255, 255, 255};

}  // namespace geometry_test
