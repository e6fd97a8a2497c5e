// Small BMP files built byte by byte, for the reader's tests and the fuzzer's seeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace codec_test {

struct BmpFields {
    uint32_t headerSize = 40;  // 12, 40, 56, 108 or 124
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t sizeImage = 0;
    std::vector<uint32_t> masks;    // inside the larger headers, else right after the 40-byte one
    std::vector<uint32_t> palette;  // 0xXXRRGGBB words, 3 bytes each with the 12-byte header
    std::vector<uint8_t> pixels;    // as stored
};

// The whole file, bfOffBits pointing right after the colour table.
std::vector<uint8_t> BuildBmp(const BmpFields& fields);

// Offsets of fields that tests corrupt.
inline constexpr size_t kBfOffBits = 10;
inline constexpr size_t kBiWidth = 18;
inline constexpr size_t kBiHeight = 22;

void PutLe32At(std::vector<uint8_t>& file, size_t offset, uint32_t value);

}  // namespace codec_test
