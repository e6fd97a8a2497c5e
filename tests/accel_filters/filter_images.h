// Images for the tests of the filter and morphology operations.
#pragma once

#include "accel/accel_fixtures.h"

#include <cstdint>
#include <vector>

// A pixel with the same value in all four bytes.
constexpr uint32_t Grey4(uint32_t v) { return v * 0x01010101u; }

// A w x 1 image whose pixels hold the values in all four bytes.
inline rastrelle::OwnedImage RowImage(const std::vector<uint32_t>& values) {
    rastrelle::OwnedImage image = MakeImage(static_cast<int>(values.size()), 1);
    for (std::size_t x = 0; x < values.size(); ++x)
        SetStoredPixel(image.get(), static_cast<int>(x), 0, Grey4(values[x]));
    return image;
}

// The stored pixels of row y.
inline std::vector<uint32_t> StoredRow(void* image, int y) {
    std::vector<uint32_t> row;
    for (int x = 0; x < DIGetWidth(image); ++x) row.push_back(StoredPixel(image, x, y));
    return row;
}

// Every stored pixel, row by row.
inline std::vector<uint32_t> AllPixels(void* image) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < DIGetHeight(image); ++y)
        for (uint32_t p : StoredRow(image, y)) pixels.push_back(p);
    return pixels;
}

// Pixel (x, y) holds a value that varies irregularly with the place and byte.
inline rastrelle::OwnedImage MakeScrambled(int w, int h) {
    rastrelle::OwnedImage image = MakeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= uint32_t((x * 37 + y * 101 + c * 59 + x * y * 13) % 256) << (8 * c);
            SetStoredPixel(image.get(), x, y, v);
        }
    return image;
}
