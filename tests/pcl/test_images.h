// Small images for the pixel-processing tests, addressed from the top.
#pragma once

#include <rastrelle/pcl_image.h>

#include <rastrelle/fills_blits.h>
#include <rastrelle/resize_wrappers.h>

#include "core/pixel_access.h"
#include "core/resize_through_32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace pcltest {

using Bgra = std::array<uint8_t, 4>;

inline std::unique_ptr<FCObjImage> MakeImage(int width, int height, int bitCount) {
    auto image = std::make_unique<FCObjImage>();
    EXPECT_EQ(image->Create(width, height, bitCount), 1);
    return image;
}

// Bytes of pixel (x, y) of a 24- or 32-bit image; alpha is 0 for 24 bits.
inline Bgra PixelOf(const DibImage& image, int x, int y) {
    const int bytes = rastrelle::ImageBitCount(image) / 8;
    Bgra out{};
    std::memcpy(out.data(), rastrelle::RowFromTop(image, y) + x * bytes, bytes);
    return out;
}

inline void SetPixel(DibImage& image, int x, int y, const Bgra& value) {
    const int bytes = rastrelle::ImageBitCount(image) / 8;
    std::memcpy(rastrelle::RowFromTop(image, y) + x * bytes, value.data(), bytes);
}

// A one-row image holding the given pixels.
inline std::unique_ptr<FCObjImage> RowImage(const std::vector<Bgra>& pixels, int bitCount) {
    auto image = MakeImage(static_cast<int>(pixels.size()), 1, bitCount);
    for (size_t x = 0; x < pixels.size(); ++x) SetPixel(*image, static_cast<int>(x), 0, pixels[x]);
    return image;
}

inline std::vector<uint8_t> PixelBytes(const DibImage& image) {
    return std::vector<uint8_t>(image.m_pBits, image.m_pBits + image.m_pInfo->biSizeImage);
}

// The frame of picture by four margins made the long way: a zeroed image of the frame's size,
// with copyEdge the nearest stretch of the whole picture over it (through 32 bits for a 24-bit
// picture), and the picture blitted at (left, top).
inline std::unique_ptr<FCObjImage> StretchAndBlitFrame(DibImage& picture, unsigned copyEdge, int left, int top,
                                                       int right, int bottom) {
    const int bits = rastrelle::ImageBitCount(picture);
    auto frame = MakeImage(rastrelle::ImageWidth(picture) + left + right,
                           rastrelle::ImageHeight(picture) + top + bottom, bits);
    if (copyEdge && bits == 24) rastrelle::ResizeThrough32(frame.get(), &picture, INTERP_NEAREST);
    if (copyEdge && bits == 32) DIImageResize(frame.get(), &picture, INTERP_NEAREST);
    DIBltImage(frame.get(), &picture, left, top, -1, -1, 0, 0);
    return frame;
}

}  // namespace pcltest
