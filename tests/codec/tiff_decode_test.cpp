// The TIFF reader: what libtiff reports while it reads decides whether the picture is whole.
#include "codec_test_support.h"
#include "le_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

using namespace codec_test;
using kxcodec::PutLe16;
using kxcodec::PutLe32;
using kxcodec::ReadLe16;
using kxcodec::ReadLe32;

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;
constexpr int kColours = 256;  // an 8-bit colour map
constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr uint16_t kUnknownTag = 65000;

// Entry i of the colour map, as red, green, blue.
uint8_t MapColour(int i, int channel) { return static_cast<uint8_t>(40 * i + 90 * channel + 7); }

// A little-endian 3 x 2 palette TIFF: header, directory, pixel indices 0 to 5, and the colour
// map last, so that a cut file ends inside it. With an unknown tag, the directory holds one that
// libtiff does not know.
std::vector<uint8_t> PaletteTiff(bool unknownTag) {
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    const uint32_t entries = unknownTag ? 11 : 10;  // as many as the directory below holds
    const uint32_t pixels = 8 + 2 + 12 * entries + 4;
    const uint32_t map = pixels + kWidth * kHeight;
    std::vector<Entry> directory = {
        {256, kShort, 1, kWidth},  {257, kShort, 1, kHeight}, {258, kShort, 1, 8},
        {259, kShort, 1, 1},       {262, kShort, 1, 3},       {273, kLong, 1, pixels},
        {277, kShort, 1, 1},       {278, kShort, 1, kHeight}, {279, kLong, 1, kWidth * kHeight},
    };
    directory.push_back({320, kShort, 3 * kColours, map});
    if (unknownTag) directory.push_back({kUnknownTag, kShort, 1, 7});

    std::vector<uint8_t> file = {'I', 'I', 42, 0};
    PutLe32(file, 8);
    PutLe16(file, static_cast<uint16_t>(directory.size()));
    for (const Entry& e : directory) {
        PutLe16(file, e.tag);
        PutLe16(file, e.type);
        PutLe32(file, e.count);
        PutLe32(file, e.value);
    }
    PutLe32(file, 0);
    for (int i = 0; i < kWidth * kHeight; ++i) file.push_back(static_cast<uint8_t>(i));
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < kColours; ++i) PutLe16(file, static_cast<uint16_t>(MapColour(i % 6, channel) * 257));
    }
    return file;
}

TEST(TiffDecode, WarningsThatLoseDataRefuseTheFileAndOthersDoNot) {
    const std::vector<uint8_t> whole = PaletteTiff(false);
    const std::vector<uint8_t> withUnknownTag = PaletteTiff(true);
    const size_t mapStart = whole.size() - 3 * kColours * 2;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool decodes;
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"unknown tag", withUnknownTag, true},
        {"cut inside the colour map", std::vector<uint8_t>(whole.begin(), whole.begin() + mapStart + 100), false},
        {"cut at the colour map", std::vector<uint8_t>(whole.begin(), whole.begin() + mapStart), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcodec::DecodedImage image;
        ASSERT_EQ(kxcodec::DecodeMemory(c.file.data(), c.file.size(), image), c.decodes);
        if (!c.decodes) {
            EXPECT_EQ(image.pixels, nullptr);
            continue;
        }
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const uint8_t* p = &image.pixels[4 * i];
            EXPECT_EQ(std::vector<uint8_t>(p, p + 4),
                      (std::vector<uint8_t>{MapColour(i, 2), MapColour(i, 1), MapColour(i, 0), 255}))
                << "pixel " << i;
        }
    }
}

// Warnings of the codecs libtiff calls count as well: libjpeg's on a JPEG-compressed strip that
// ends early (the rest of the strip would be drawn grey).
TEST(TiffDecode, AJpegStripThatEndsEarlyIsRefused) {
    if (!std::filesystem::exists("/usr/bin/convert")) GTEST_SKIP() << "convert is not installed";
    TempFolder folder;
    const std::string path = folder.File("jpeg.tif");
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 64x48 gradient:red-blue -compress JPEG '" + path + "'"), 0);
    std::vector<uint8_t> file = ReadFile(path);
    kxcodec::DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeMemory(file.data(), file.size(), image));
    // An end-of-image marker halfway through the (one) strip.
    ASSERT_EQ(file[0], 'I');
    const uint32_t directory = ReadLe32(&file[4]);
    uint32_t stripOffset = 0, stripBytes = 0;
    for (uint32_t i = 0; i < ReadLe16(&file[directory]); ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (ReadLe16(&file[entry]) == 273) stripOffset = ReadLe32(&file[entry + 8]);
        if (ReadLe16(&file[entry]) == 279) stripBytes = ReadLe32(&file[entry + 8]);
    }
    ASSERT_GT(stripBytes, 8u);
    const size_t middle = stripOffset + stripBytes / 2;
    file[middle] = 0xFF;
    file[middle + 1] = 0xD9;
    kxcodec::DecodedImage cut;
    EXPECT_FALSE(kxcodec::DecodeMemory(file.data(), file.size(), cut));
    EXPECT_EQ(cut.pixels, nullptr);
}

}  // namespace
