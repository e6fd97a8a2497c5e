// Geometry rules of the image object: pitch, block sizes and the limits an image keeps.
#pragma once

#include <rastrelle/types.h>

#include <cstddef>
#include <cstdint>

namespace rastrelle {

inline constexpr int kInfoHeaderSize = 40;
inline constexpr int kMaxTableBitCount = 8;  // images of this depth or less carry a colour table
inline constexpr int kMaxBitCount = 32;
inline constexpr int kPixelBlockSpare = 4;   // the pixel block is this much longer than its rows

// Bytes per stored row, rows padded to a multiple of 4 bytes.
inline constexpr int DibPitch(int bitCount, int width) {
    return ((bitCount * width + 31) >> 3) & ~3;
}

// Size of the pixel block of a geometry that fits: its rows and the spare bytes.
inline constexpr size_t DibPixelBlockSize(int width, int height, int bitCount) {
    return static_cast<size_t>(DibPitch(bitCount, width)) * static_cast<size_t>(height) + kPixelBlockSpare;
}

// Whether width x height at bitCount fits the limits: no negative value, a bit count of at
// most 32, and row and block sizes that stay inside a signed 32-bit integer.
inline constexpr bool DibGeometryFits(int width, int height, int bitCount) {
    if (width < 0 || height < 0 || bitCount < 0 || bitCount > kMaxBitCount) return false;
    const int64_t rowBits = int64_t{bitCount} * width + 31;
    if (rowBits > INT32_MAX) return false;
    return DibPixelBlockSize(width, height, bitCount) <= INT32_MAX;
}

// Entries of a full colour table for the bit count (0 for images without one).
inline constexpr int DibTableEntries(int bitCount) {
    return bitCount <= kMaxTableBitCount ? 1 << bitCount : 0;
}

// Size of the header block that Create allocates.
inline constexpr int DibInfoBlockSize(int bitCount) {
    return kInfoHeaderSize + 4 * DibTableEntries(bitCount);
}

// Size of a header with its colour table as the header itself describes it (biSize is
// never consulted). 64 bits, since a caller's biClrUsed may be anything.
inline int64_t DibInfoSize(const BITMAPINFOHEADER& info) {
    if (info.biBitCount > kMaxTableBitCount) return kInfoHeaderSize;
    const int64_t entries = info.biClrUsed != 0 ? int64_t{info.biClrUsed} : int64_t{1} << info.biBitCount;
    return kInfoHeaderSize + 4 * entries;
}

}  // namespace rastrelle
