// Turning the pixel data of a BMP file into blue, green, red, premultiplied alpha.
#pragma once

#include "bmp_header.h"
#include "byte_source.h"
#include "codec.h"

#include <array>
#include <cstdint>

namespace kxcodec {

// Colour-table entries as 4-byte output pixels, opaque; indices past the file's table give
// opaque black.
using BmpPalette = std::array<uint32_t, 256>;
BmpPalette ReadBmpPalette(const uint8_t* file, const BmpInfo& info);

// Uncompressed rows of any depth; picture has the file's size. The data was checked to hold
// every row.
void DecodeBmpRows(const uint8_t* file, const BmpInfo& info, const BmpPalette& palette, const PictureBlock& picture);

// Run-length encoded rows into a zeroed picture (pixels the runs skip stay transparent black),
// read from the source as far as the runs go. False when the runs are corrupt or end before the
// picture is complete.
bool DecodeBmpRle(ByteSource& source, const BmpInfo& info, const BmpPalette& palette, const PictureBlock& picture);

// Where row storedRow (in the file's row order) goes in the picture.
inline uint8_t* BmpTargetRow(const BmpInfo& info, const PictureBlock& picture, int storedRow) {
    return picture.Row(info.topDown ? storedRow : info.height - 1 - storedRow);
}

}  // namespace kxcodec
