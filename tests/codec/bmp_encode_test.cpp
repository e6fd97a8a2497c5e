// The layout of the BMP files the codec writes.
#include "codec_test_support.h"
#include "le_bytes.h"

#include <gtest/gtest.h>

using namespace codec_test;
using kxcodec::ReadLe16;
using kxcodec::ReadLe32;

namespace {

TEST(BmpEncode, OpaquePictureIs24BitBottomUpWithPaddedRows) {
    TempFolder folder;
    const Picture picture = MakeGradient(3, 2, kxcodec::PixelLayout::Bgr24);
    const std::string path = folder.File("a.bmp");
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), kxcodec::FileType::Bmp, picture.Source()));
    const std::vector<uint8_t> file = ReadFile(path);
    // File header, info header, then two rows of 9 bytes padded to 12: 78 bytes in all.
    ASSERT_EQ(file.size(), 14u + 40 + 2 * 12);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(ReadLe32(&file[2]), file.size());
    // Pixels start right after the two headers, 14 + 40, as there is no colour table.
    EXPECT_EQ(ReadLe32(&file[10]), 54u);
    EXPECT_EQ(ReadLe32(&file[14]), 40u);
    EXPECT_EQ(ReadLe32(&file[18]), 3u);
    EXPECT_EQ(ReadLe32(&file[22]), 2u);
    EXPECT_EQ(ReadLe16(&file[28]), 24);
    EXPECT_EQ(ReadLe32(&file[30]), 0u);
    // The first stored row is the bottom row of the picture, padded to 12 bytes with zeros.
    EXPECT_TRUE(std::equal(&file[54], &file[54 + 9], &picture.bytes[9]));
    // The OR is zero only if all three padding bytes are.
    EXPECT_EQ(file[63] | file[64] | file[65], 0);
    EXPECT_TRUE(std::equal(&file[66], &file[66 + 9], &picture.bytes[0]));
}

// With alpha the header grows to 108 bytes, which has room for the masks, so pixels start at 14 +
// 108 = 122. Rows of 2 x 4 bytes need no padding.
TEST(BmpEncode, AlphaPictureCarriesAnAlphaMask) {
    TempFolder folder;
    const Picture picture = MakeGradient(2, 2, kxcodec::PixelLayout::Bgra32Straight);
    const std::string path = folder.File("a.bmp");
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), kxcodec::FileType::Bmp, picture.Source()));
    const std::vector<uint8_t> file = ReadFile(path);
    ASSERT_EQ(file.size(), 14u + 108 + 16);
    EXPECT_EQ(ReadLe32(&file[10]), 122u);
    EXPECT_EQ(ReadLe32(&file[14]), 108u);
    EXPECT_EQ(ReadLe16(&file[28]), 32);
    EXPECT_EQ(ReadLe32(&file[30]), 3u);  // bit fields
    // The masks follow the first 40 header bytes: red at 54 and alpha 12 bytes later at 66.
    EXPECT_EQ(ReadLe32(&file[54]), 0x00FF0000u);
    EXPECT_EQ(ReadLe32(&file[66]), 0xFF000000u);
    // The first stored row is the picture's second, which starts at byte 8; its colours are
    // written straight, not multiplied by alpha.
    EXPECT_TRUE(std::equal(&file[122], &file[130], &picture.bytes[8]));
}

}  // namespace
