// Pixels moved whole by the effects that rearrange an image: bit count / 8 bytes, 1 to 4.
#pragma once

#include <rastrelle/dib_image.h>

#include "core/pixel_access.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rastrelle {

inline constexpr int kMaxPixelBytes = 4;
inline constexpr int kMinWholeByteBitCount = 8;

// Whether the effects that only move pixels take the image: a header and 8 bits or more.
inline bool HasWholeBytePixels(const DibImage* image) {
    return image && image->m_pInfo && image->m_pInfo->biBitCount >= kMinWholeByteBitCount;
}

// Bytes of one pixel of the image; 0, so that nothing moves, when that is not 1 to 4.
inline int WholePixelBytes(const DibImage& image) {
    const int bytes = ImageBitCount(image) / 8;
    return bytes >= 1 && bytes <= kMaxPixelBytes ? bytes : 0;
}

inline void CopyWholePixel(uint8_t* to, const uint8_t* from, int bytes) { std::memcpy(to, from, bytes); }

inline void SwapWholePixels(uint8_t* a, uint8_t* b, int bytes) { std::swap_ranges(a, a + bytes, b); }

}  // namespace rastrelle
