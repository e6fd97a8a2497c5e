/*
 * Turns the stored rows of an uncompressed BMP into four-byte blue, green, red, alpha pixels.
 * DecodeBmpRows steps through the file's rows at a fixed pitch, asks BmpTargetRow where each
 * belongs in the picture and picks a row converter by bit depth and channel masks. No length is
 * checked here, so the caller must already know that height rows of pitch bytes follow
 * pixelOffset.
 */
#include "bmp_masks.h"
#include "bmp_pixels.h"
#include "le_bytes.h"
#include "premultiply.h"

#include <bit>
#include <cstring>

namespace kxcodec {
namespace {

static_assert(std::endian::native == std::endian::little, "palette entries are stored as little-endian words");

void IndexedRow(const uint8_t* src, int bits, int width, const BmpPalette& palette, uint8_t* dst) {
    const int perByte = 8 / bits;
    const unsigned indexMask = (1u << bits) - 1;
    for (int x = 0; x < width; ++x, dst += 4) {
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0; with 1 bit, x = 0 shifts by 7.
        const int shift = 8 - bits * (x % perByte + 1);
        std::memcpy(dst, &palette[(src[x / perByte] >> shift) & indexMask], 4);
    }
}

void Bgr24Row(const uint8_t* src, int width, uint8_t* dst) {
    for (int x = 0; x < width; ++x, src += 3, dst += 4) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = kOpaque;
    }
}

// Bit fields in their most common 32-bit form: blue, green, red bytes and an unused one.
bool IsPlainBgrx(const BmpInfo& info) {
    // The alpha mask must be zero too, because BgrxRow overwrites the fourth byte and would lose
    // real alpha.
    return info.bitCount == 32 && info.masks[kBmpRed] == 0x00FF0000 && info.masks[kBmpGreen] == 0x0000FF00 &&
           info.masks[kBmpBlue] == 0x000000FF && info.masks[kBmpAlpha] == 0;
}

void BgrxRow(const uint8_t* src, int width, uint8_t* dst) {
    std::memcpy(dst, src, static_cast<size_t>(width) * 4);
    for (int x = 0; x < width; ++x) dst[x * 4 + 3] = kOpaque;
}

struct ChannelReaders {
    explicit ChannelReaders(const BmpInfo& info)
        : red(info.masks[kBmpRed], 0), green(info.masks[kBmpGreen], 0), blue(info.masks[kBmpBlue], 0),
          alpha(info.masks[kBmpAlpha], kOpaque) {}
    BmpChannelReader red, green, blue, alpha;
};

void MaskedRow(const uint8_t* src, int bitCount, int width, const ChannelReaders& c, uint8_t* dst) {
    const int bytes = bitCount / 8;
    for (int x = 0; x < width; ++x, src += bytes, dst += 4) {
        // A 16-bit pixel is read as two bytes only, so the row's last pixel doesn't reach past its
        // own data.
        const uint32_t pixel = bytes == 2 ? ReadLe16(src) : ReadLe32(src);
        const uint8_t a = c.alpha(pixel);
        dst[0] = Premultiply(c.blue(pixel), a);
        dst[1] = Premultiply(c.green(pixel), a);
        dst[2] = Premultiply(c.red(pixel), a);
        dst[3] = a;
    }
}

}  // namespace

void DecodeBmpRows(const uint8_t* file, const BmpInfo& info, const BmpPalette& palette, const PictureBlock& picture) {
    const uint8_t* src = file + info.pixelOffset;
    const size_t pitch = BmpPitch(info);
    const ChannelReaders readers(info);
    const bool bgrx = IsPlainBgrx(info);
    for (int row = 0; row < info.height; ++row, src += pitch) {
        uint8_t* dst = BmpTargetRow(info, picture, row);
        if (info.bitCount <= 8) IndexedRow(src, info.bitCount, info.width, palette, dst);
        else if (info.bitCount == 24) Bgr24Row(src, info.width, dst);
        else if (bgrx) BgrxRow(src, info.width, dst);
        else MaskedRow(src, info.bitCount, info.width, readers, dst);
    }
}

}  // namespace kxcodec
