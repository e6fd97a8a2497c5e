// Our decoders against independent ones (ImageMagick's convert, libjpeg-turbo's djpeg) on files
// those tools write.
#include "codec_test_support.h"

#include "premultiply.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace codec_test;

namespace {

constexpr const char* kConvert = "/usr/bin/convert";  // Debian's ImageMagick, not any other on PATH
constexpr const char* kDjpeg = "/usr/bin/djpeg";

// A photograph with a smooth alpha ramp across it, built into ImageMagick.
constexpr const char* kRose = "rose:";
// The doubled backslashes leave \( and \) for the shell, which hands convert plain parentheses.
// The expression i/w is the column over the width, so alpha starts at 0 on the left and rises
// towards opaque on the right.
constexpr const char* kRoseWithAlpha = "rose: \\( +clone -fx i/w \\) -alpha off -compose CopyOpacity -composite";

struct OracleCase {
    const char* name;
    std::string source;  // convert's arguments before the output file
    const char* file;    // output file, its prefix choosing the format
    // Largest difference allowed for a single byte once both sides are premultiplied; 0 demands
    // identical pixels.
    int tolerance;
};

// gtest finds this overload by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

// Keeps the shell from splitting the path or expanding characters such as the brackets in "[0]".
// The path itself must not contain a single quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What ImageMagick decodes: straight R, G, B, A converted to our premultiplied B, G, R, A.
std::vector<uint8_t> OracleBgra(const std::string& file, const std::string& raw) {
    // "[0]" selects the first frame, so an animation gives one picture's worth of bytes. The RGBA:
    // output is bare samples without a header, one byte each because of -depth 8. A failed command
    // returns an empty vector, which the caller's size check turns into a test failure.
    if (RunCommand(std::string(kConvert) + " " + Quoted(file + "[0]") + " -depth 8 " + Quoted("RGBA:" + raw)) != 0) return {};
    std::vector<uint8_t> rgba = ReadFile(raw);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // All four samples are read before the first write, because the conversion is done in
        // place and blue lands where red was.
        const uint8_t r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
        rgba[i] = kxcodec::Premultiply(b, a);
        rgba[i + 1] = kxcodec::Premultiply(g, a);
        rgba[i + 2] = kxcodec::Premultiply(r, a);
    }
    return rgba;
}

class ConvertOracleTest : public testing::TestWithParam<OracleCase> {};

// convert both writes the file and decodes it again as the reference, so what a lossy encoder
// changed is the same for both sides and just the two decoders are compared.
TEST_P(ConvertOracleTest, DecodesAsImageMagickDoes) {
    if (!std::filesystem::exists(kConvert)) GTEST_SKIP() << kConvert << " is not installed";
    const OracleCase& c = GetParam();
    TempFolder folder;
    // A prefix such as PNG48: goes in front of the path.
    const std::string prefix = std::string(c.file).substr(0, std::string(c.file).find(':') + 1);
    // "PNG48:a.png" splits into the prefix "PNG48:" and the file name a.png. In "a.png" find gives
    // npos, and npos + 1 wraps to 0, so the prefix is empty. The prefix goes back on for convert
    // alone, since DecodeFile gets a plain path.
    const std::string path = folder.File(std::string(c.file).substr(prefix.size()));
    ASSERT_EQ(RunCommand(std::string(kConvert) + " " + c.source + " " + Quoted(prefix + path)), 0);
    kxcodec::DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    const std::vector<uint8_t> expected = OracleBgra(path, folder.File("oracle.rgba"));
    // Must come before the comparison: it stops the test if the oracle gave nothing or a picture
    // of another size.
    ASSERT_EQ(expected.size(), static_cast<size_t>(image.width) * image.height * 4);
    EXPECT_LE(MaxDifference(PixelsOf(image), expected), c.tolerance);
}

// JPEG, lossy WebP and 16-bit samples get a small tolerance, since two decoders may round
// differently there. The 50% threshold turns the alpha ramp into fully opaque or fully transparent
// pixels, as GIF stores nothing in between. 200 colours need more than 4 bits a pixel, while 12
// fit into them. In the animations the second frame is the negative of the first, so decoding the
// wrong frame cannot pass.
const OracleCase kOracleCases[] = {
    {"PngRgb", kRose, "a.png", 0},
    {"PngRgba", kRoseWithAlpha, "PNG32:a.png", 0},
    {"PngRgb16", std::string(kRose) + " -depth 16", "PNG48:a.png", 1},
    {"PngRgba16", std::string(kRoseWithAlpha) + " -depth 16", "PNG64:a.png", 1},
    {"PngGrey", std::string(kRose) + " -colorspace Gray -define png:color-type=0", "a.png", 0},
    {"PngGreyOneBit", std::string(kRose) + " -monochrome -define png:bit-depth=1", "a.png", 0},
    {"PngPalette", std::string(kRose) + " -colors 16", "PNG8:a.png", 0},
    {"PngPaletteTransparency", std::string(kRoseWithAlpha) + " -channel A -threshold 50% +channel", "PNG8:a.png", 0},
    {"PngInterlaced", std::string(kRose) + " -interlace PNG", "a.png", 0},
    {"JpegBaseline", kRose, "a.jpg", 1},
    {"JpegProgressive", std::string(kRose) + " -interlace Plane", "a.jpg", 1},
    {"JpegGrey", std::string(kRose) + " -colorspace Gray", "a.jpg", 1},
    {"JpegCmyk", std::string(kRose) + " -colorspace CMYK", "a.jpg", 2},
    {"Gif", kRose, "a.gif", 0},
    {"GifInterlacedTransparent", std::string(kRoseWithAlpha) + " -channel A -threshold 50% +channel -interlace GIF", "a.gif", 0},
    {"TiffLzw", std::string(kRose) + " -compress LZW", "a.tif", 0},
    {"TiffRgbaDeflate", std::string(kRoseWithAlpha) + " -compress Zip", "a.tif", 1},
    {"TiffRgb16", std::string(kRose) + " -depth 16 -compress None", "a.tif", 1},
    {"TiffBilevel", std::string(kRose) + " -monochrome -compress Group4", "a.tif", 0},
    // libtiff narrows 16-bit colour maps by dropping the low byte, ImageMagick by rounding.
    {"TiffPalette", std::string(kRose) + " -colors 16 -type Palette", "a.tif", 1},
    {"TiffJpeg", std::string(kRose) + " -compress JPEG", "a.tif", 2},
    {"Bmp24", kRose, "BMP3:a.bmp", 0},
    {"Bmp8", std::string(kRose) + " -colors 200 -type Palette", "BMP3:a.bmp", 0},
    {"Bmp4", std::string(kRose) + " -colors 12 -type Palette", "BMP3:a.bmp", 0},
    {"Bmp1", std::string(kRose) + " -monochrome", "BMP3:a.bmp", 0},
    {"BmpRle8", std::string(kRose) + " -colors 200 -type Palette -compress RLE", "BMP3:a.bmp", 0},
    {"BmpV5Alpha", kRoseWithAlpha, "BMP:a.bmp", 0},
    {"BmpOs2", kRose, "BMP2:a.bmp", 0},
    {"BmpRgb565", std::string(kRose) + " -define bmp:subtype=RGB565", "BMP:a.bmp", 0},
    {"BmpRgb555", std::string(kRose) + " -define bmp:subtype=RGB555", "BMP:a.bmp", 0},
    {"WebpLossless", std::string(kRose) + " -define webp:lossless=true", "a.webp", 0},
    {"WebpLosslessAlpha", std::string(kRoseWithAlpha) + " -define webp:lossless=true", "a.webp", 0},
    {"WebpLossy", std::string(kRose) + " -quality 80", "a.webp", 3},
    {"WebpLossyAlpha", std::string(kRoseWithAlpha) + " -quality 80", "a.webp", 3},
    {"WebpAnimationFirstFrame", "-delay 10 rose: \\( rose: -negate \\) -define webp:lossless=true", "a.webp", 0},
    {"GifAnimationFirstFrame", "-delay 10 rose: \\( rose: -negate \\)", "a.gif", 0},
};

// The case names become part of the test names, so gtest needs them unique and free of dots,
// dashes and spaces.
INSTANTIATE_TEST_SUITE_P(Oracle, ConvertOracleTest, testing::ValuesIn(kOracleCases),
                         [](const testing::TestParamInfo<OracleCase>& info) { return info.param.name; });

// djpeg is libjpeg-turbo's own decoder, so our JPEG path must agree with it exactly.
TEST(DjpegOracle, JpegMatchesExactly) {
    if (!std::filesystem::exists(kConvert) || !std::filesystem::exists(kDjpeg))
        GTEST_SKIP() << "convert or djpeg is not installed";
    TempFolder folder;
    const std::string jpeg = folder.File("a.jpg"), ppm = folder.File("a.ppm");
    // 2x2 sampling stores chroma at half size in both directions, so an exact match also depends
    // on how the decoder scales it up again.
    ASSERT_EQ(RunCommand(std::string(kConvert) + " rose: -quality 90 -sampling-factor 2x2 " + Quoted(jpeg)), 0);
    ASSERT_EQ(RunCommand(std::string(kDjpeg) + " -ppm -outfile " + Quoted(ppm) + " " + Quoted(jpeg)), 0);
    const std::vector<uint8_t> netpbm = ReadFile(ppm);
    // A binary PPM starts with its magic number, width, height and largest sample value. The text
    // is compared literally because its length is also the offset of the first pixel.
    const std::string header = "P6\n70 46\n255\n";
    // Ensures that the header can be cut out below and that 70 x 46 pixels follow it.
    ASSERT_GE(netpbm.size(), header.size() + 70 * 46 * 3);
    ASSERT_EQ(std::string(netpbm.begin(), netpbm.begin() + static_cast<long>(header.size())), header);
    kxcodec::DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(jpeg.c_str(), image));
    ASSERT_EQ(image.width, 70);
    ASSERT_EQ(image.height, 46);
    std::vector<uint8_t> expected;
    for (size_t i = header.size(); i + 2 < netpbm.size(); i += 3) {
        // PPM stores red first, the decoder blue first. JPEG has no alpha, so the fourth byte is
        // 255.
        expected.insert(expected.end(), {netpbm[i + 2], netpbm[i + 1], netpbm[i], 255});
    }
    EXPECT_EQ(PixelsOf(image), expected);
}

}  // namespace
