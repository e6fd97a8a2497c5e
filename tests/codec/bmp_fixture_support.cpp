/*
 * Writes a BMP file into a byte vector from the given fields, in the order file header, info
 * header, masks, colour table, pixels. The offsets and file size are computed from those parts,
 * while the other values go in unchecked, which lets tests describe broken files. PutLe32At then
 * alters a finished file in place.
 */
#include "bmp_fixture.h"

#include "le_bytes.h"

namespace codec_test {

using kxcodec::PutLe16;
using kxcodec::PutLe32;

std::vector<uint8_t> BuildBmp(const BmpFields& fields) {
    const bool core = fields.headerSize == 12;
    const size_t maskBytes = fields.headerSize == 40 ? fields.masks.size() * 4 : 0;
    const size_t paletteBytes = fields.palette.size() * (core ? 3 : 4);
    // A 40-byte header with four colours gives 14 + 40 + 0 + 16 = 70.
    const uint32_t offBits = static_cast<uint32_t>(14 + fields.headerSize + maskBytes + paletteBytes);
    std::vector<uint8_t> file{'B', 'M'};
    PutLe32(file, static_cast<uint32_t>(offBits + fields.pixels.size()));
    PutLe32(file, 0);
    PutLe32(file, offBits);
    PutLe32(file, fields.headerSize);
    if (core) {
        PutLe16(file, static_cast<uint32_t>(fields.width));
        PutLe16(file, static_cast<uint32_t>(fields.height));
    } else {
        PutLe32(file, static_cast<uint32_t>(fields.width));
        PutLe32(file, static_cast<uint32_t>(fields.height));
    }
    PutLe16(file, 1);
    PutLe16(file, fields.bitCount);
    if (!core) {
        for (uint32_t v : {fields.compression, fields.sizeImage, 2835u, 2835u, fields.colorsUsed, 0u}) PutLe32(file, v);
        for (uint32_t mask : fields.masks) PutLe32(file, mask);
        // Zero-fills what is left of a larger header; after the plain 40-byte one and its masks
        // the size is already exact.
        file.resize(14 + fields.headerSize + maskBytes, 0);
    }
    for (uint32_t colour : fields.palette) {
        for (int i = 0; i < (core ? 3 : 4); ++i) file.push_back(static_cast<uint8_t>(colour >> (8 * i)));
    }
    file.insert(file.end(), fields.pixels.begin(), fields.pixels.end());
    return file;
}

// Overwrites and never extends, so offset + 4 must lie within the file.
void PutLe32At(std::vector<uint8_t>& file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace codec_test
