#include "bmp_pixels.h"

#include "premultiply.h"

namespace kxcodec {
namespace {

constexpr uint32_t kOpaqueBlack = uint32_t{kOpaque} << 24;

}  // namespace

// The fourth byte of a colour-table entry is reserved: colours are opaque.
BmpPalette ReadBmpPalette(const uint8_t* file, const BmpInfo& info) {
    BmpPalette palette;
    palette.fill(kOpaqueBlack);
    const uint8_t* entry = file + info.paletteOffset;
    for (int i = 0; i < info.paletteEntries; ++i, entry += info.paletteEntrySize)
        palette[i] = entry[0] | entry[1] << 8 | entry[2] << 16 | kOpaqueBlack;
    return palette;
}

}  // namespace kxcodec
