// The headers of a BMP file, read and checked against the file before any pixel is touched.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kxcodec {

enum class BmpCompression { None, Rle8, Rle4, Bitfields };

// Channel masks of 16- and 32-bit pixels, in the order red, green, blue, alpha.
enum BmpChannel { kBmpRed, kBmpGreen, kBmpBlue, kBmpAlpha, kBmpChannels };

struct BmpInfo {
    int width = 0;
    int height = 0;           // always positive
    bool topDown = false;
    int bitCount = 0;
    BmpCompression compression = BmpCompression::None;
    uint32_t masks[kBmpChannels] = {};  // 16 and 32 bits only; a zero mask: channel absent
    size_t paletteOffset = 0;
    int paletteEntries = 0;   // 1 to 2^bitCount for 8 bits and less, else 0
    int paletteEntrySize = 4; // 3 in files with the old 12-byte header
    size_t pixelOffset = 0;
    size_t pixelBytes = 0;    // what the pixel data may occupy, all inside the file
};

// The bytes of one stored row of uncompressed pixels, rows padded to 4 bytes.
inline size_t BmpPitch(const BmpInfo& info) {
    return ((static_cast<size_t>(info.width) * info.bitCount + 31) / 32) * 4;
}

// The parser reads nothing past this many bytes of a file: the file header, the largest
// information header and the bit-field masks that may follow one.
inline constexpr size_t kBmpHeadersReach = 14 + 124 + 16;

// False for anything that is not a BMP file we read, or whose headers, colour table or pixel
// data do not fit inside the file as they claim. size is the file's length; data holds at
// least its first min(size, kBmpHeadersReach) bytes.
bool ParseBmpHeaders(const uint8_t* data, size_t size, BmpInfo& info);

}  // namespace kxcodec
