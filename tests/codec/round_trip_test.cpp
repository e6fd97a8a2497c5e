// Encoding a picture and decoding the file again, for every file type we can read back.
#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace codec_test;
using kxcodec::DecodedImage;
using kxcodec::FileType;
using kxcodec::PixelLayout;

namespace {

struct RoundTrip {
    const char* name;
    FileType type;
    PixelLayout layout;
    int tolerance;  // 0: byte-exact
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripTest, DecodesWhatWasEncoded) {
    const RoundTrip& c = GetParam();
    TempFolder folder;
    // Odd sizes exercise row padding and the chroma edges of JPEG.
    const Picture picture = MakeGradient(37, 23, c.layout);
    const std::string path = folder.Path(c.name);
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), c.type, picture.Source()));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    EXPECT_LE(MaxDifference(PixelsOf(image), ExpectedBgra(picture)), c.tolerance);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{c.name});  // no temporary file left
}

const RoundTrip kRoundTrips[] = {
    {"bgr.bmp", FileType::Bmp, PixelLayout::Bgr24, 0},
    {"bgra.bmp", FileType::Bmp, PixelLayout::Bgra32Straight, 0},
    {"bgr.png", FileType::Png, PixelLayout::Bgr24, 0},
    {"bgra.png", FileType::Png, PixelLayout::Bgra32Straight, 0},
    {"bgr.jpg", FileType::Jpeg, PixelLayout::Bgr24, 12},
};

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) if (ch == '.') ch = '_';
                             return name;
                         });

TEST(JpegEncode, DropsAlpha) {
    TempFolder folder;
    Picture picture = MakeGradient(16, 16, PixelLayout::Bgra32Straight);
    const std::string path = folder.Path("a.jpg");
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Jpeg, picture.Source()));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(image.pixels[i * 4 + 3], 255);
}

}  // namespace
