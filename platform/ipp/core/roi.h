// Region helpers shared by the primitives: emptiness tests and row addressing with 64-bit offsets.
#pragma once

#include "ipp_types.h"

#include <cstddef>

namespace kxipp {

inline bool IsEmpty(IppiSize size) { return size.width <= 0 || size.height <= 0; }
inline bool IsEmpty(const IppiRect& rect) { return rect.width <= 0 || rect.height <= 0; }

// Row y of a block whose rows are step bytes apart.
template <typename Byte>
inline Byte* RowAt(Byte* base, int step, int y) {
    return base + static_cast<std::ptrdiff_t>(y) * step;
}

// Bytes of one 4-channel pixel, and of one row of width of them.
inline constexpr int kPixelBytes = 4;
inline std::size_t RowBytesC4(int width) { return static_cast<std::size_t>(width) * kPixelBytes; }

}  // namespace kxipp
