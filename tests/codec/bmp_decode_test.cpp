// Our BMP reader on hand-built files: every depth and compression it takes, and the files it
// must refuse.
#include "bmp_fixture.h"
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace codec_test;

namespace {

// Colour-table entries and decoded pixels as 0xAARRGGBB words.
const std::vector<uint32_t> kPalette = {0x001E140A, 0x003C3228, 0x005A5046, 0x00786E64};
constexpr uint32_t kOpaque = 0xFF000000;
// The palette words have a zero top byte, yet indexed pixels decode as opaque, so the expected
// value gets alpha 255.
uint32_t P(int index) { return kPalette[index] | kOpaque; }

// The expected words run from the top row down, whichever way the file stores its rows.
struct BmpCase {
    const char* name;
    BmpFields fields;
    std::vector<uint32_t> expected;  // top row first
};

void PrintTo(const BmpCase& c, std::ostream* os) { *os << c.name; }

// Copies the pixels as one block without a stride, so it relies on rows of exactly width * 4
// bytes. Bytes in B, G, R, A order read as 0xAARRGGBB on a little-endian machine.
std::vector<uint32_t> Words(const kxcodec::DecodedImage& image) {
    std::vector<uint32_t> words(static_cast<size_t>(image.width) * image.height);
    std::memcpy(words.data(), image.pixels.get(), words.size() * 4);
    return words;
}

// Keeps the default 3 x 2 size and gives a four-colour table. Stored rows run bottom-up and are
// padded to four bytes, so the 8-bit data 3, 2, 1, 0, 0, 1, 2, 0 decodes to 0, 1, 2 on top and 3,
// 2, 1 below. The 24-bit case uses it too: there the table merely sits between header and pixels,
// and the colours come straight from the data.
BmpFields Indexed(uint16_t bits, std::vector<uint8_t> pixels) {
    BmpFields s;
    s.bitCount = bits;
    s.palette = kPalette;
    s.colorsUsed = 4;
    s.pixels = std::move(pixels);
    return s;
}

// Narrow fields are widened by repeating their bits. With 4-bit masks 0xF123 gives 0xFF112233;
// 0x8888 gives alpha 0x88, and its colour is then premultiplied: 136 * 136 / 255 rounds to 73, or
// 0x49.
BmpFields Masked(uint16_t bits, uint32_t headerSize, uint32_t compression, std::vector<uint32_t> masks,
               std::vector<uint8_t> pixels) {
    BmpFields s;
    s.bitCount = bits;
    s.headerSize = headerSize;
    s.compression = compression;
    s.masks = std::move(masks);
    s.pixels = std::move(pixels);
    return s;
}

// Compression 1 is RLE8 and 2 is RLE4. In the Rle8 case 2, 1 writes index 1 twice, 1, 3 writes
// index 3 once and 0, 0 ends the row. Then 0, 3 announces three literal indexes, 0, 1, 2, followed
// by a byte that pads them to an even count, and 0, 1 ends the picture.
BmpFields RunLength(uint16_t bits, std::vector<uint8_t> runs) {
    BmpFields s = Indexed(bits, std::move(runs));
    s.compression = bits == 8 ? 1 : 2;
    return s;
}

// Works on its own copy, so the fields passed in are not altered. The parameter is a plain
// function pointer, so a lambda given here must not capture anything.
BmpFields Changed(BmpFields fields, void (*change)(BmpFields&)) {
    change(fields);
    return fields;
}

// One bit can index only two entries; a count of 3 at this depth is among the refusals below.
void OnlyTwoColours(BmpFields& s) {
    s.colorsUsed = 2;
    s.palette.resize(2);
}

// The 12-byte header has no field for the number of colours, so the table must hold all 256
// entries an 8-bit index can reach. The unused ones are zero.
BmpFields Core8() {
    BmpFields s = Indexed(8, {3, 2, 1, 0, 0, 1, 2, 0});
    s.headerSize = 12;
    s.palette.resize(256, 0);
    return s;
}

// A negative height means the first stored row is the top one. The bytes match the TwentyFourBit
// case, so the expected rows are the same with their order swapped.
BmpFields TopDown24() {
    BmpFields s;
    s.height = -2;
    s.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0};
    return s;
}

// 3 x 2 pictures; stored rows bottom-up unless said otherwise.
const BmpCase kVariants[] = {
    {"OneBit", Changed(Indexed(1, {0xC0, 0, 0, 0, 0x40, 0, 0, 0}), OnlyTwoColours), {P(0), P(1), P(0), P(1), P(1), P(0)}},
    {"FourBit", Indexed(4, {0x32, 0x10, 0, 0, 0x01, 0x20, 0, 0}), {P(0), P(1), P(2), P(3), P(2), P(1)}},
    {"EightBit", Indexed(8, {3, 2, 1, 0, 0, 1, 2, 0}), {P(0), P(1), P(2), P(3), P(2), P(1)}},
    {"CoreHeaderEightBit", Core8(), {P(0), P(1), P(2), P(3), P(2), P(1)}},
    {"Rgb555", Masked(16, 40, 0, {}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0, 0x43, 0x04, 0, 0, 0xFF, 0x7F, 0, 0}),
     {0xFF081018, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
    {"Bitfields565", Masked(16, 40, 3, {0xF800, 0x07E0, 0x001F}, {0, 0, 0x1F, 0, 0x21, 0x08, 0, 0, 0xE0, 0xFF, 0x1F, 0x00, 0x10, 0x84, 0, 0}),
     {0xFFFFFF00, 0xFF0000FF, 0xFF848284, 0xFF000000, 0xFF0000FF, 0xFF080408}},
    {"TwentyFourBit", Indexed(24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}),
     {0xFF0D0C0B, 0xFF100F0E, 0xFF131211, 0xFF030201, 0xFF060504, 0xFF090807}},
    {"TopDown", TopDown24(), {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0D0C0B, 0xFF100F0E, 0xFF131211}},
    {"ThirtyTwoBitUnusedByte", Masked(32, 40, 0, {}, {1, 2, 3, 0x7F, 4, 5, 6, 0, 7, 8, 9, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}),
     {0xFF010101, 0xFF020202, 0xFF030303, 0xFF030201, 0xFF060504, 0xFF090807}},
    {"AlphaMaskV4", Masked(32, 108, 3, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                          {50, 100, 200, 128, 9, 9, 9, 0, 1, 2, 3, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
     {0, 0, 0, 0x80643219, 0x00000000, 0xFF030201}},
    {"AlphaMaskInV3Extension", Masked(32, 56, 3, {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF},
                                      {255, 1, 2, 3, 255, 0, 0, 0, 255, 9, 8, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
     {0, 0, 0, 0xFF010203, 0xFF000000, 0xFF090807}},
    // ImageMagick widens 4-bit fields as v << 4; we repeat the bits, so 15 is 255.
    {"Argb4444", Masked(16, 56, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0x00, 0xFF, 0x88, 0x88, 0xFF, 0x0F, 0, 0, 0x23, 0xF1, 0x00, 0xF0, 0xFF, 0xFF, 0, 0}),
     {0xFF112233, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0x88494949, 0}},
    {"Rle8", RunLength(8, {2, 1, 1, 3, 0, 0, 0, 3, 0, 1, 2, 0, 0, 0, 0, 1}), {P(0), P(1), P(2), P(1), P(1), P(3)}},
    {"Rle8DeltaLeavesTransparent", RunLength(8, {1, 2, 0, 2, 1, 1, 1, 3, 0, 1}), {0, 0, P(3), P(2), 0, 0}},
    {"Rle8RunPastRowEndIsClipped", RunLength(8, {4, 1, 0, 0, 0, 4, 0, 1, 2, 3, 0, 0}), {P(0), P(1), P(2), P(1), P(1), P(1)}},
    {"Rle4", RunLength(4, {3, 0x12, 0, 0, 0, 3, 0x30, 0x10, 0, 0, 0, 1}), {P(3), P(0), P(1), P(1), P(2), P(1)}},
};

class BmpVariantTest : public testing::TestWithParam<BmpCase> {};

// Also covers premultiplication: in AlphaMaskV4 the stored bytes 50, 100, 200 with alpha 128
// become 25, 50, 100, the word 0x80643219, and a pixel with alpha 0 becomes all zero.
TEST_P(BmpVariantTest, DecodesToPremultipliedBgra) {
    const BmpCase& c = GetParam();
    const std::vector<uint8_t> file = BuildBmp(c.fields);
    kxcodec::DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeMemory(file.data(), file.size(), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(Words(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpVariantTest, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<BmpCase>& info) { return info.param.name; });

// Files each broken in one way; none may decode, and the target must stay as it was.
struct Refusal {
    const char* name;
    std::vector<uint8_t> file;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Picks the TwentyFourBit case by position, so adding or moving entries before it in kVariants
// changes the file that many refusals start from. With its 16-byte colour table that file is 14 +
// 40 + 16 + 24 = 94 bytes long.
std::vector<uint8_t> Good24() { return BuildBmp(kVariants[6].fields); }

// Takes the file by value and returns the altered copy, so calls can be nested to change several
// fields, as the oversize cases do with width and height.
std::vector<uint8_t> With(std::vector<uint8_t> file, size_t offset, uint32_t value) {
    PutLe32At(file, offset, value);
    return file;
}

// The drop must not exceed the file size, or the unsigned subtraction wraps round to a huge
// length.
std::vector<uint8_t> Truncated(std::vector<uint8_t> file, size_t drop) {
    file.resize(file.size() - drop);
    return file;
}

std::vector<uint8_t> Built(BmpFields fields) { return BuildBmp(fields); }

// Has to stay below kPalette and kVariants: its entries are built from them during start-up, and
// objects in one source file are initialised in order of definition. Examples of the damage: a
// height of 3 needs 36 bytes of rows where 24 are stored, offset 60 falls inside a colour table
// that spans bytes 54 to 70, and cutting 4 bytes from the mask file removes its third mask.
const Refusal kRefusals[] = {
    {"TruncatedPixels", Truncated(Good24(), 1)},
    {"OnlyFileHeader", Truncated(Good24(), Good24().size() - 14)},
    {"OffsetPastEnd", With(Good24(), kBfOffBits, 1000)},
    {"OffsetInsideHeader", With(Good24(), kBfOffBits, 20)},
    {"OffsetHuge", With(Good24(), kBfOffBits, 0xFFFFFFF0)},
    {"ZeroWidth", With(Good24(), kBiWidth, 0)},
    {"NegativeWidth", With(Good24(), kBiWidth, static_cast<uint32_t>(-3))},
    {"ZeroHeight", With(Good24(), kBiHeight, 0)},
    {"MinimumHeight", With(Good24(), kBiHeight, static_cast<uint32_t>(INT_MIN))},
    {"HeightLiesAboutRows", With(Good24(), kBiHeight, 3)},
    {"OversizeDimensions", With(With(Good24(), kBiWidth, 70000), kBiHeight, 70000)},
    {"UnknownHeaderSize", With(Good24(), 14, 44)},
    {"TwoBitDepth", Built(Changed(Indexed(8, {}), [](BmpFields& s) { s.bitCount = 2; }))},
    {"TooManyColours", Built(Changed(Indexed(1, {0, 0, 0, 0, 0, 0, 0, 0}), [](BmpFields& s) { s.colorsUsed = 3; }))},
    {"PaletteBeyondOffset", With(BuildBmp(Indexed(8, {3, 2, 1, 0, 0, 1, 2, 0})), kBfOffBits, 60)},
    {"RleTopDown", Built(Changed(RunLength(8, {0, 1}), [](BmpFields& s) { s.height = -2; }))},
    {"RleOnWrongDepth", Built(Changed(RunLength(8, {0, 1}), [](BmpFields& s) { s.bitCount = 4; }))},
    {"RleLiteralPastData", Built(RunLength(8, {0, 3, 1, 2}))},
    {"RleEndsEarly", Built(RunLength(8, {2, 1, 0, 0}))},
    {"RleDeltaOutside", Built(RunLength(8, {0, 2, 1, 5, 0, 1}))},
    {"RleRowsPastTop", Built(RunLength(8, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}))},
    {"RleSizeImagePastEnd", Built(Changed(RunLength(8, {0, 1}), [](BmpFields& s) { s.sizeImage = 100; }))},
    {"RleHugeEmptyPicture", With(With(BuildBmp(RunLength(8, {0, 1})), kBiWidth, 50000), kBiHeight, 50000)},
    {"MaskNotContiguous", Built(Masked(16, 40, 3, {0xF00F, 0x07E0, 0x0010}, std::vector<uint8_t>(16)))},
    {"MasksOverlap", Built(Masked(16, 40, 3, {0xF800, 0x0FE0, 0x001F}, std::vector<uint8_t>(16)))},
    {"MaskWiderThanPixel", Built(Masked(16, 40, 3, {0xF8000, 0x07E0, 0x001F}, std::vector<uint8_t>(16)))},
    {"BitfieldsOnEightBit", Built(Changed(Indexed(8, {3, 2, 1, 0, 0, 1, 2, 0}), [](BmpFields& s) { s.compression = 3; }))},
    {"MasksPastEnd", Truncated(Built(Masked(16, 40, 3, {0xF800, 0x07E0, 0x001F}, {})), 4)},
};

class BmpRefusalTest : public testing::TestWithParam<Refusal> {};

// The target gets a recognisable size first, so a decoder that fills in the dimensions before it
// finds the damage is caught as well.
TEST_P(BmpRefusalTest, RefusesAndLeavesTargetAlone) {
    const std::vector<uint8_t>& file = GetParam().file;
    kxcodec::DecodedImage image;
    image.width = 7;
    image.height = 9;
    EXPECT_FALSE(kxcodec::DecodeMemory(file.data(), file.size(), image));
    EXPECT_EQ(image.width, 7);
    EXPECT_EQ(image.height, 9);
    EXPECT_EQ(image.pixels, nullptr);
}

// Each name becomes part of a test name, so it must be unique within the table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Bmp, BmpRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
