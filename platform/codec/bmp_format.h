// Fixed sizes and codes of the BMP file format, shared by its reader and its writers.
#pragma once

#include <cstdint>

namespace kxcodec {

inline constexpr uint16_t kBmpSignature = 0x4D42;  // "BM", read as a little-endian word
inline constexpr uint32_t kBmpFileHeaderSize = 14;
inline constexpr uint32_t kBmpInfoHeaderSize = 40;
inline constexpr uint32_t kBmpV4HeaderSize = 108;

// biCompression codes.
enum : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6 };

}  // namespace kxcodec
