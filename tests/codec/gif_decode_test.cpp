// The GIF reader's canvas: the logical screen, with the first frame where it sits.
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace codec_test;

namespace {

TEST(GifDecode, FrameSmallerThanScreenSitsOnTransparentCanvas) {
    if (!std::filesystem::exists("/usr/bin/convert")) GTEST_SKIP() << "convert is not installed";
    TempFolder folder;
    const std::string path = folder.File("a.gif");
    // The -repage argument places the 3x2 frame at column 4, row 2 of an 8x5 logical screen, so a
    // reader that took the frame's size for the image's would fail the size checks below.
    ASSERT_EQ(RunCommand("/usr/bin/convert -size 3x2 xc:red -repage 8x5+4+2 '" + path + "'"), 0);
    kxcodec::DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Columns 4 to 6 of rows 2 and 3 are red, in blue, green, red, alpha order; the other
            // 34 pixels must be zero in all four bytes.
            const bool inside = x >= 4 && x < 7 && y >= 2 && y < 4;
            const uint8_t* p = &image.pixels[(y * 8 + x) * 4];
            const std::vector<uint8_t> expected = inside ? std::vector<uint8_t>{0, 0, 255, 255} : std::vector<uint8_t>{0, 0, 0, 0};
            EXPECT_EQ(std::vector<uint8_t>(p, p + 4), expected) << x << "," << y;
        }
    }
}

}  // namespace
