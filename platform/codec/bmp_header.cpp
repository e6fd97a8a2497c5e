/*
 * Fills a BmpInfo from the first bytes of a BMP file and refuses the file as soon as a size, code
 * or offset does not hold. ParseBmpHeaders picks the 12-byte or the larger header layout, then
 * finds the masks, the colour table and the pixel data in that order. Each step reads what earlier
 * ones left in the BmpInfo: the compression check needs the bit count and row direction, the mask
 * step needs the compression, and the table and pixel steps need pixelOffset. After a refusal the
 * BmpInfo may be partly filled.
 */
#include "bmp_header.h"

#include "bmp_format.h"
#include "le_bytes.h"

#include <bit>
#include <climits>

namespace kxcodec {
namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kMaskEnd = 52;       // info header with red, green and blue masks
constexpr uint32_t kAlphaMaskEnd = 56;  // ... and an alpha mask
constexpr uint32_t kV5HeaderSize = 124;
constexpr uint32_t kMaskBytes = 4;

bool KnownHeaderSize(uint32_t size) {
    return size == kCoreHeaderSize || size == kBmpInfoHeaderSize || size == kMaskEnd || size == kAlphaMaskEnd ||
           size == kBmpV4HeaderSize || size == kV5HeaderSize;
}

bool KnownBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Width and height are unsigned 16-bit here, so they cannot be negative; zero is left for the
// caller to refuse. Table entries take 3 bytes in this layout.
bool ReadCoreHeader(const uint8_t* h, BmpInfo& info) {
    info.width = ReadLe16(h + 4);
    info.height = ReadLe16(h + 6);
    info.bitCount = ReadLe16(h + 10);
    info.paletteEntrySize = 3;
    return KnownBitCount(info.bitCount) && info.bitCount != 16 && info.bitCount != 32;
}

// Needs bitCount and topDown already set, since run-length data is accepted only at its own depth
// and bottom-up.
bool ReadCompression(uint32_t code, BmpInfo& info) {
    switch (code) {
        case kBiRgb: info.compression = BmpCompression::None; return true;
        case kBiRle8: info.compression = BmpCompression::Rle8; return info.bitCount == 8 && !info.topDown;
        case kBiRle4: info.compression = BmpCompression::Rle4; return info.bitCount == 4 && !info.topDown;
        case kBiBitfields:
        case kBiAlphaBitfields:
            info.compression = BmpCompression::Bitfields;
            return info.bitCount == 16 || info.bitCount == 32;
        default: return false;
    }
}

bool ReadInfoHeader(const uint8_t* h, BmpInfo& info, uint32_t& compression) {
    const int32_t width = static_cast<int32_t>(ReadLe32(h + 4));
    const int32_t height = static_cast<int32_t>(ReadLe32(h + 8));
    // INT32_MIN has no positive counterpart in 32 bits, so negating it below would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    info.width = width;
    info.topDown = height < 0;
    info.height = height < 0 ? -height : height;
    info.bitCount = ReadLe16(h + 14);
    compression = ReadLe32(h + 16);
    return KnownBitCount(info.bitCount) && ReadCompression(compression, info);
}

// A mask must be one run of set bits inside the pixel, sharing no bit with another mask.
bool MasksValid(const BmpInfo& info) {
    uint32_t seen = 0;
    // 64-bit arithmetic because shifting a 32-bit 1 by 32 is undefined.
    const uint64_t pixelBits = (uint64_t{1} << info.bitCount) - 1;
    for (uint32_t mask : info.masks) {
        if (mask == 0) continue;
        // Moved down to bit 0, an unbroken run plus one shares no bit with itself: 0x7C00 gives
        // 0x1F, and 0x1F & 0x20 is 0. A gap shows: 0x0500 gives 5, and 5 & 6 is 4.
        const uint32_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0 || (mask & ~pixelBits) != 0 || (mask & seen) != 0) return false;
        seen |= mask;
    }
    return true;
}

// The alpha mask stays 0, so these pixels have no alpha channel.
void SetDefaultMasks(BmpInfo& info) {
    if (info.bitCount == 16) {
        info.masks[kBmpRed] = 0x7C00;
        info.masks[kBmpGreen] = 0x03E0;
        info.masks[kBmpBlue] = 0x001F;
    } else if (info.bitCount == 32) {
        info.masks[kBmpRed] = 0x00FF0000;
        info.masks[kBmpGreen] = 0x0000FF00;
        info.masks[kBmpBlue] = 0x000000FF;
    }
}

// Bit-field masks live inside the larger headers, or right after the 40-byte one (three of
// them, four for the alpha variant). Returns where the masks end, or 0 when they do not fit.
size_t ReadMasks(const uint8_t* data, size_t size, uint32_t headerSize, uint32_t compression, BmpInfo& info) {
    const size_t header = kBmpFileHeaderSize + headerSize;
    if (info.compression != BmpCompression::Bitfields) {
        SetDefaultMasks(info);
        return header;
    }
    const bool inHeader = headerSize >= kMaskEnd;
    const size_t count = inHeader ? (headerSize >= kAlphaMaskEnd ? 4 : 3) : (compression == kBiAlphaBitfields ? 4 : 3);
    const size_t first = inHeader ? kBmpFileHeaderSize + kBmpInfoHeaderSize : header;
    const size_t end = first + count * kMaskBytes;
    if (end > size) return 0;
    for (size_t i = 0; i < count; ++i) info.masks[i] = ReadLe32(data + first + i * kMaskBytes);
    // Masks inside the header do not move the colour table, which follows the header; masks after
    // a 40-byte header push it back, to 14 + 40 + 12 = 66 for three.
    return MasksValid(info) ? (inHeader ? header : end) : 0;
}

// A used count of 0 means a full table: at 8 bits, 256 entries of 4 bytes, which after a 40-byte
// header end at 54 + 1024 = 1078, the lowest pixelOffset accepted.
bool PlacePalette(size_t paletteOffset, uint32_t colorsUsed, BmpInfo& info) {
    info.paletteOffset = paletteOffset;
    if (info.bitCount > 8) return true;
    const uint32_t full = 1u << info.bitCount;
    if (colorsUsed > full) return false;
    info.paletteEntries = static_cast<int>(colorsUsed != 0 ? colorsUsed : full);
    return paletteOffset + static_cast<size_t>(info.paletteEntrySize) * info.paletteEntries <= info.pixelOffset;
}

bool PlacePixels(size_t size, uint32_t sizeImage, BmpInfo& info) {
    if (info.pixelOffset > size) return false;
    const size_t available = size - info.pixelOffset;
    if (info.compression == BmpCompression::Rle8 || info.compression == BmpCompression::Rle4) {
        if (sizeImage > available) return false;
        // Run-length size cannot be worked out from the dimensions, so without a stated size the
        // data may run to the end of the file.
        info.pixelBytes = sizeImage != 0 ? sizeImage : available;
        return true;
    }
    // Sizes are bounded by the 32-bit width and height, so this product cannot overflow.
    info.pixelBytes = BmpPitch(info) * static_cast<size_t>(info.height);
    return info.pixelBytes <= available;
}

}  // namespace

bool ParseBmpHeaders(const uint8_t* data, size_t size, BmpInfo& info) {
    // 18 bytes cover the file header and the size field read next.
    if (size < kBmpFileHeaderSize + 4 || ReadLe16(data) != kBmpSignature) return false;
    const uint32_t headerSize = ReadLe32(data + kBmpFileHeaderSize);
    if (!KnownHeaderSize(headerSize) || kBmpFileHeaderSize + headerSize > size) return false;
    const uint8_t* h = data + kBmpFileHeaderSize;
    // Clears what an earlier use left, as later steps set only the fields that apply.
    info = BmpInfo{};
    info.pixelOffset = ReadLe32(data + 10);
    uint32_t compression = kBiRgb, sizeImage = 0, colorsUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        if (!ReadCoreHeader(h, info) || info.width == 0 || info.height == 0) return false;
    } else {
        if (!ReadInfoHeader(h, info, compression)) return false;
        sizeImage = ReadLe32(h + 20);
        colorsUsed = ReadLe32(h + 32);
    }
    const size_t tableOffset = ReadMasks(data, size, headerSize, compression, info);
    // Above 8 bits PlacePalette checks nothing, so this comparison is what keeps pixel data from
    // starting inside the headers or masks.
    return tableOffset != 0 && tableOffset <= info.pixelOffset && PlacePalette(tableOffset, colorsUsed, info) &&
           PlacePixels(size, sizeImage, info);
}

}  // namespace kxcodec
