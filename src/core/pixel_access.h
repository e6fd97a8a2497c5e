// Pixel addressing of the image object, rows counted from the top of the picture.
#pragma once

#include <rastrelle/dib_image.h>

#include <cstdint>

namespace rastrelle {

inline int ImageWidth(const DibImage& image) { return image.m_pInfo ? image.m_pInfo->biWidth : 0; }
inline int ImageHeight(const DibImage& image) { return image.m_pInfo ? image.m_pInfo->biHeight : 0; }
inline int ImageBitCount(const DibImage& image) { return image.m_pInfo ? image.m_pInfo->biBitCount : 0; }

// Whether the image has pixels of 32 bits.
inline bool Is32Bit(const DibImage& image) { return image.m_pBits && ImageBitCount(image) == 32; }

// Picture row y (0 is the top row), which is stored row height - 1 - y. The caller keeps y
// inside the image.
inline uint8_t* RowFromTop(const DibImage& image, int y) {
    return image.m_pBits + static_cast<intptr_t>(ImageHeight(image) - 1 - y) * image.GetPitch();
}

// The 4 bytes (blue, green, red, alpha) of pixel (x, y) of a 32-bit image, y from the top.
inline uint8_t* Pixel32(const DibImage& image, int x, int y) {
    return RowFromTop(image, y) + static_cast<intptr_t>(x) * 4;
}

}  // namespace rastrelle
