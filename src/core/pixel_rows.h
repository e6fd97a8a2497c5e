// Row addressing of a 32-bit image for loops over many pixels: the top row and the step to
// the next picture row are taken once, so no pixel needs a call or a multiplication by the
// pitch.
#pragma once

#include "core/pixel_access.h"

#include <cstdint>

namespace rastrelle {

class PixelRows32 {
public:
    // An image without rows gives a view that must not be read.
    explicit PixelRows32(const DibImage& image)
        : top_(ImageHeight(image) > 0 ? RowFromTop(image, 0) : image.m_pBits),
          step_(-static_cast<intptr_t>(image.GetPitch())) {}

    // Bytes from a pixel to the one below it.
    intptr_t Step() const { return step_; }
    uint8_t* Row(int y) const { return top_ + y * step_; }
    uint8_t* Pixel(int x, int y) const { return Row(y) + static_cast<intptr_t>(x) * 4; }

private:
    uint8_t* top_;
    intptr_t step_;
};

}  // namespace rastrelle
