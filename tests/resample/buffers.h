// Small pixel buffers with descriptors for the resampling tests.
#pragma once

#include <rastrelle/resample.h>

#include <cstdint>
#include <vector>

namespace resample_test {

// A buffer of height rows of pitch bytes; bottom-up (a bitmap) or top-down (a plane).
struct Buffer {
    int width = 0;
    int height = 0;
    int bitCount = 8;
    int pitch = 0;
    bool bottomUp = true;
    std::vector<uint8_t> bytes;

    static Buffer Bitmap(int width, int height, int bitCount, uint8_t fill = 0);
    static Buffer Plane(int pitch, int height, uint8_t fill = 0);

    // Stored row of picture row y (from the top).
    uint8_t* Row(int y) { return bytes.data() + static_cast<size_t>(bottomUp ? height - 1 - y : y) * pitch; }
    const uint8_t* Row(int y) const { return const_cast<Buffer*>(this)->Row(y); }
    uint8_t* Pixel32(int x, int y) { return Row(y) + 4 * x; }

    // The whole image as the region, or the region given.
    IMG_PARAM Param();
    IMG_PARAM Param(int roiX, int roiY, int roiWidth, int roiHeight);
};

// Fills every byte with a reproducible pseudo-random pattern.
void FillPattern(Buffer& buffer, uint32_t seed);

}  // namespace resample_test
