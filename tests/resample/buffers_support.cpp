/*
 * Builds the test images, either bottom-up bitmaps with padded rows or top-down byte planes, and
 * describes regions of them. Descriptors point into the buffer's own storage, so the buffer must
 * outlive them.
 */
#include "resample/buffers.h"

namespace resample_test {

Buffer Buffer::Bitmap(int width, int height, int bitCount, uint8_t fill) {
    Buffer b;
    b.width = width;
    b.height = height;
    b.bitCount = bitCount;
    // Rounds the row up to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes, and (72 + 31)
    // >> 3 gives 12.
    b.pitch = ((bitCount * width + 31) >> 3) & ~3;
    b.bottomUp = true;
    b.bytes.assign(static_cast<size_t>(b.pitch) * height, fill);
    return b;
}

Buffer Buffer::Plane(int pitch, int height, uint8_t fill) {
    Buffer b;
    b.width = pitch;
    b.height = height;
    b.pitch = pitch;
    b.bottomUp = false;
    b.bytes.assign(static_cast<size_t>(pitch) * height, fill);
    return b;
}

IMG_PARAM Buffer::Param() { return Param(0, 0, width, height); }

IMG_PARAM Buffer::Param(int roiX, int roiY, int roiWidth, int roiHeight) {
    return IMG_PARAM{bytes.data(), width, height, pitch, bitCount, roiX, roiY, roiWidth, roiHeight};
}

void FillPattern(Buffer& buffer, uint32_t seed) {
    uint32_t state = seed * 2654435761u + 12345u;
    for (uint8_t& byte : buffer.bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 23);
    }
}

}  // namespace resample_test
