// Images for the effect tests whose pixels say where they come from.
#pragma once

#include "pcl/test_images.h"

#include <cstring>
#include <memory>
#include <vector>

namespace pcltest {

// Pixel (x, y) is blue x, green y, red 200, alpha 255.
inline Bgra Coded(int x, int y) { return Bgra{uint8_t(x), uint8_t(y), 200, 255}; }

inline std::unique_ptr<FCObjImage> CodedImage(int width, int height, int bitCount) {
    auto image = MakeImage(width, height, bitCount);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, Coded(x, y));
    return image;
}

// Coded(x, y) with alpha 0 at 24 bits, where there is no alpha byte.
inline Bgra CodedAt(int bitCount, int x, int y) {
    Bgra value = Coded(x, y);
    if (bitCount == 24) value[3] = 0;
    return value;
}

inline std::unique_ptr<FCObjImage> FilledImage(int width, int height, int bitCount, const Bgra& value) {
    auto image = MakeImage(width, height, bitCount);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, value);
    return image;
}

// An image of any depth whose pixel bytes are all the same.
inline std::unique_ptr<FCObjImage> PatternImage(int width, int height, int bitCount) {
    auto image = MakeImage(width, height, bitCount);
    std::memset(image->m_pBits, 0x5a, image->m_pInfo->biSizeImage);
    return image;
}

using Rows = std::vector<std::vector<Bgra>>;

// The pixels of an image of 8 bits or more, rows from the top.
inline Rows RowsOf(const DibImage& image) {
    Rows rows(rastrelle::ImageHeight(image));
    for (int y = 0; y < rastrelle::ImageHeight(image); ++y)
        for (int x = 0; x < rastrelle::ImageWidth(image); ++x) rows[y].push_back(PixelOf(image, x, y));
    return rows;
}

}  // namespace pcltest
