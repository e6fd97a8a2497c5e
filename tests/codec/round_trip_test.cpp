// Encoding a picture and decoding the file again, for every file type we can read back.
#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace codec_test;
using kxcodec::DecodedImage;
using kxcodec::FileType;
using kxcodec::PixelLayout;

namespace {

struct RoundTrip {
    // Serves as the file name in the temporary folder and, with the dot replaced, as the test's
    // name.
    const char* name;
    FileType type;
    PixelLayout layout;
    int tolerance;  // 0: byte-exact
};

// Lets gtest show the case by name in its messages.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripTest, DecodesWhatWasEncoded) {
    const RoundTrip& c = GetParam();
    TempFolder folder;
    // Odd sizes exercise row padding and the chroma edges of JPEG.
    const Picture picture = MakeGradient(37, 23, c.layout);
    const std::string path = folder.File(c.name);
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), c.type, picture.Source()));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    // ExpectedBgra premultiplies the straight source, so both sides are in the form that the
    // decoder delivers.
    EXPECT_LE(MaxDifference(PixelsOf(image), ExpectedBgra(picture)), c.tolerance);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{c.name});  // no temporary file left
}

// JPEG has no row with alpha, because its encoder drops it, and its tolerance allows for lossy
// compression. GIF has tests of its own below, as its palette limits which pictures can come back
// exactly.
const RoundTrip kRoundTrips[] = {
    {"bgr.bmp", FileType::Bmp, PixelLayout::Bgr24, 0},
    {"bgra.bmp", FileType::Bmp, PixelLayout::Bgra32Straight, 0},
    {"bgr.png", FileType::Png, PixelLayout::Bgr24, 0},
    {"bgra.png", FileType::Png, PixelLayout::Bgra32Straight, 0},
    {"bgr.jpg", FileType::Jpeg, PixelLayout::Bgr24, 12},
    {"bgr.tif", FileType::Tiff, PixelLayout::Bgr24, 0},
    {"bgra.tif", FileType::Tiff, PixelLayout::Bgra32Straight, 0},
};

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             std::string name = info.param.name;
                             // gtest allows letters, digits and underscores in a parameter's name,
                             // so "bgr.bmp" becomes "bgr_bmp".
                             for (char& ch : name) if (ch == '.') ch = '_';
                             return name;
                         });

// The quantiser works on 5 bits a channel, so a picture of at most 255 colours that are
// multiples of 8 comes back exactly; alpha below 128 becomes the transparent index.
Picture FewColours(PixelLayout layout) {
    Picture p = MakeGradient(40, 24, layout);
    const int channels = p.Channels();
    for (size_t i = 0; i < p.bytes.size(); i += channels) {
        // Rounds down to a multiple of 32: 255 becomes 224 and 100 becomes 96. The first two
        // channels then form at most 64 blocks, and within a block the third varies by less than
        // 32 before rounding, so it takes at most two values. That makes at most 128 colours, well
        // under the limit.
        for (int c = 0; c < 3; ++c) p.bytes[i + c] = static_cast<uint8_t>(p.bytes[i + c] / 32 * 32);
        // A GIF pixel is either transparent or opaque, so alpha is settled beforehand: 127 becomes
        // 0 and 128 becomes 255.
        if (channels == 4) p.bytes[i + 3] = p.bytes[i + 3] < 128 ? 0 : 255;
    }
    return p;
}

TEST(GifRoundTrip, FewColoursComeBackExactly) {
    for (PixelLayout layout : {PixelLayout::Bgr24, PixelLayout::Bgra32Straight}) {
        TempFolder folder;
        const Picture picture = FewColours(layout);
        const std::string path = folder.File("a.gif");
        ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Gif, picture.Source()));
        DecodedImage image;
        ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
        EXPECT_EQ(PixelsOf(image), ExpectedBgra(picture));
    }
}

TEST(GifEncode, PhotographStaysClose) {
    TempFolder folder;
    const Picture picture = MakeGradient(64, 48, PixelLayout::Bgr24);
    const std::string path = folder.File("a.gif");
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Gif, picture.Source()));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    // The gradient has 64 x 48 = 3072 different colours, far more than a palette holds. Single
    // pixels may therefore miss by more than 8, and the limit is put on the mean over all bytes,
    // alpha included.
    EXPECT_LE(MeanDifference(PixelsOf(image), ExpectedBgra(picture)), 8.0);
}

// Bottom-up sources (negative stride) and row padding reach every encoder the same way.
TEST(EncodeSource, BottomUpPaddedRowsEncodeLikeTopDown) {
    const Picture picture = MakeGradient(5, 4, PixelLayout::Bgr24);
    // A row is 5 x 3 = 15 bytes, so one padding byte follows it. It keeps the 0xEE from below and
    // would change the output if an encoder took it for pixel data.
    const ptrdiff_t pitch = 16;
    std::vector<uint8_t> stored(static_cast<size_t>(pitch) * 4, 0xEE);
    // Row 0 of the picture goes to stored row 3, at byte 48, and row 3 goes to byte 0.
    for (int y = 0; y < 4; ++y)
        std::copy_n(&picture.bytes[y * 15], 15, &stored[static_cast<size_t>(3 - y) * pitch]);
    // The pointer names the picture's top row, which is the last one in memory, and the negative
    // stride walks back from there. It is not the start of the buffer.
    const kxcodec::EncodeSource bottomUp{&stored[3 * pitch], -pitch, 5, 4, PixelLayout::Bgr24};
    for (FileType type : {FileType::Bmp, FileType::Png, FileType::Jpeg, FileType::Tiff, FileType::Gif}) {
        TempFolder folder;
        const std::string a = folder.File("a"), b = folder.File("b");
        ASSERT_TRUE(kxcodec::EncodeFile(a.c_str(), type, picture.Source()));
        ASSERT_TRUE(kxcodec::EncodeFile(b.c_str(), type, bottomUp));
        // Whole files are compared, so this also requires that an encoder's output depends on
        // nothing but the picture, such as the time or the file name.
        EXPECT_EQ(ReadFile(a), ReadFile(b)) << static_cast<int>(type);
    }
}

TEST(JpegEncode, DropsAlpha) {
    TempFolder folder;
    Picture picture = MakeGradient(16, 16, PixelLayout::Bgra32Straight);
    const std::string path = folder.File("a.jpg");
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Jpeg, picture.Source()));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    // The source's alpha varies, starting with 0 at the first pixel, yet the decoded image must be
    // opaque throughout.
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(image.pixels[i * 4 + 3], 255);
}

}  // namespace
