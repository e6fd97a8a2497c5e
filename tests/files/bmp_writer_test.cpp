// The BMP writer: exact bytes, and a file replaced whole or not at all.
#include "files/files_support.h"

#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace files_test;

namespace {

// Joins single bytes, so the result does not depend on the byte order of the host. The top byte is
// widened to uint32_t first because, as an int, a byte of 0x80 or more shifted by 24 would reach
// the sign bit. There is no bounds check: at + 3 must lie inside bytes.
uint32_t LE32(const Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

uint16_t LE16(const Bytes& bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

// A file that cannot be read comes back as empty bytes, so the caller's comparison fails instead
// of this helper ending the test. Each call writes the same name and replaces the last result in
// that folder.
Bytes SavedBytes(void* image, const TempFolder& folder) {
    const std::string path = folder.File("saved.bmp");
    EXPECT_EQ(DISave(image, Wide(path).c_str()), 1);
    return ReadFile(path).value_or(Bytes());
}

// Fills the colour table so that it shows up in the file as written.
void FillColourTable(void* image, int entries) {
    // Writes into the image's own header block, so entries must not exceed the colours that block
    // has room for. The reserved fourth byte of each colour is filled too, and the values wrap to
    // 0 after 96 bytes.
    auto* table = reinterpret_cast<uint8_t*>(DIGetBitmapInfo(image)) + sizeof(BITMAPINFOHEADER);
    for (int i = 0; i < 4 * entries; ++i) table[i] = static_cast<uint8_t>(0xA0 + i);
}

// The file header, the header block as the image holds it, then biSizeImage bytes of pixels.
void ExpectFileOf(void* image, const Bytes& file, uint32_t offBits) {
    const uint32_t dataSize = static_cast<uint32_t>(DIGetDataSize(image));
    // This must come first and be fatal, because the reads below index into the file without
    // checks.
    ASSERT_EQ(file.size(), offBits + dataSize);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(LE32(file, 2), offBits + dataSize);
    EXPECT_EQ(LE16(file, 6), 0);
    EXPECT_EQ(LE16(file, 8), 0);
    EXPECT_EQ(LE32(file, 10), offBits);
    // The BMP file header takes 14 bytes, so the header block, colour table included, covers the
    // rest up to the pixels: at 8 bits 1078 - 14 = 1064 = 40 + 256 * 4.
    EXPECT_EQ(std::memcmp(&file[14], DIGetBitmapInfo(image), offBits - 14), 0);
    EXPECT_EQ(std::memcmp(&file[offBits], DIGetBits(image), dataSize), 0);
}

// offBits is 14 + 40 plus four bytes for each colour of the table: 54 + 4 * 256 = 1078 at 8 bits,
// 54 + 4 * 16 = 118 at 4 bits, and 54 when there is no table.
struct BmpCase {
    int width, height, bitCount;
    uint32_t offBits;
};

}  // namespace

TEST(BmpWriter, TwoByTwo32BitFileIsExact) {
    TempFolder folder;
    Handle image = PatternImage(2, 2, 32);
    // The file size of 70 is 14 + 40 + 16 pixel bytes. With seed 0 the pattern counts from 0, so
    // the last line shows the pixel block in memory order.
    const Bytes expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                     // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,       // size, width, height, planes, bits, compression
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // sizeImage, resolution, colours
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,               // bottom row, then top row
    };
    EXPECT_EQ(SavedBytes(image.get(), folder), expected);
}

TEST(BmpWriter, HeaderTableAndRowsForEveryDepth) {
    // Most widths leave the rows short of a multiple of four bytes: 3 pixels at 24 bits take 9
    // bytes and are padded to 12. The pattern fills the padding as well, so the comparison covers
    // it.
    const BmpCase cases[] = {
        {2, 2, 32, 54}, {3, 2, 24, 54}, {3, 3, 16, 54}, {5, 3, 8, 1078}, {3, 1, 4, 118}, {9, 2, 1, 62}, {7, 5, 2, 70},
    };
    for (const BmpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        TempFolder folder;
        Handle image = PatternImage(c.width, c.height, c.bitCount, 7);
        if (c.bitCount <= 8) FillColourTable(image.get(), 1 << c.bitCount);
        ExpectFileOf(image.get(), SavedBytes(image.get(), folder), c.offBits);
    }
}

TEST(BmpWriter, ShortColourTableAsTheHeaderCountsIt) {
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = 3;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 8;
    // Sixteen colours replace the 256 that 8 bits would imply, so the pixels start at 14 + 40 + 16
    // * 4 = 118 instead of 1078.
    header.biClrUsed = 16;
    Bytes info(sizeof header + 16 * 4);
    std::memcpy(info.data(), &header, sizeof header);
    // Each table byte holds its own offset, 40 to 103, so a shifted or shortened table cannot
    // match.
    for (size_t i = sizeof header; i < info.size(); ++i) info[i] = static_cast<uint8_t>(i);
    // Three one-byte pixels are padded to four, which makes 8 bytes for two rows.
    unsigned char pixels[8] = {1, 2, 3, 0, 4, 5, 6, 0};
    Handle image(DICreateIndirect(info.data(), pixels));
    ASSERT_EQ(DIGetDataSize(image.get()), 8);

    TempFolder folder;
    const Bytes file = SavedBytes(image.get(), folder);
    ExpectFileOf(image.get(), file, 118);
    // ExpectFileOf compares the file only with what the image holds; this compares the table with
    // the data the image was made from. File offset 54 matches offset 40 of info because of the
    // 14-byte file header.
    EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 118), Bytes(info.begin() + 40, info.end()));
}

TEST(BmpWriter, RefusesWithoutTouchingAnyFile) {
    TempFolder folder;
    Handle empty = NewImage();
    Handle image = PatternImage(2, 2, 24);
    const std::string path = folder.File("a.bmp");
    EXPECT_EQ(DISave(nullptr, Wide(path).c_str()), 0);
    EXPECT_EQ(DISave(empty.get(), Wide(path).c_str()), 0);
    EXPECT_EQ(DISave(image.get(), nullptr), 0);
    EXPECT_EQ(DISave(image.get(), L""), 0);
    EXPECT_EQ(DISave(image.get(), Wide(folder.File("missing/a.bmp")).c_str()), 0);
    EXPECT_EQ(DISave(image.get(), Wide(folder.Path()).c_str()), 0);
    EXPECT_EQ(DISave(image.get(), Wide(folder.Path() + "/").c_str()), 0);
    // Looked at after all the refusals, so a temporary file left by one of them would show here
    // too.
    EXPECT_TRUE(folder.Entries().empty());

    // An existing file stays as it was when the save is refused.
    WriteFile(path, {1, 2, 3});
    EXPECT_EQ(DISave(empty.get(), Wide(path).c_str()), 0);
    EXPECT_EQ(ReadFile(path), (Bytes{1, 2, 3}));
}

// A path of more than 2047 UTF-8 bytes that the system itself would accept: it names a file
// of the folder through many "./" steps. Cutting it short would name the folder itself.
TEST(BmpWriter, RefusesAPathTooLongToEncode) {
    TempFolder folder;
    // Each step adds two bytes and names the same folder, so the loop ends at 2100 or 2101 bytes,
    // still below the 4096 that Linux allows for a path.
    std::string path = folder.Path();
    while (path.size() < 2100) path += "/.";
    path += "/long.bmp";
    Handle image = PatternImage(2, 2, 24);
    EXPECT_EQ(DISave(image.get(), Wide(path).c_str()), 0);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(BmpWriter, ReplacesAFileWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.File("a.bmp");
    // The old content is longer than the 70 bytes to come, so writing over it without cutting the
    // file would leave a tail and fail the size check.
    WriteFile(path, Bytes(1000, 0xEE));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    Handle image = PatternImage(2, 2, 32);
    ASSERT_EQ(DISave(image.get(), Wide(path).c_str()), 1);

    EXPECT_EQ(ReadFile(path)->size(), 70u);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type bits. The new content must carry the 0640 set above, not the
    // mode a newly created file would get.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.bmp"});
}

TEST(BmpWriter, AFailedWriteLeavesNoPartialFile) {
    TempFolder folder;
    const std::string fresh = folder.File("fresh.bmp");
    const std::string existing = folder.File("existing.bmp");
    WriteFile(existing, {1, 2, 3});
    // 64 * 64 * 4 = 16384 pixel bytes, far above the limit of 1000, so the save cannot finish.
    Handle image = PatternImage(64, 64, 32);
    {
        // The limit applies to the whole process, so it is confined to this block and lifted
        // before anything else is written.
        FileSizeLimit limit(1000);
        EXPECT_EQ(DISave(image.get(), Wide(fresh).c_str()), 0);
        EXPECT_EQ(DISave(image.get(), Wide(existing).c_str()), 0);
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"existing.bmp"});
    EXPECT_EQ(ReadFile(existing), (Bytes{1, 2, 3}));
}

TEST(BmpWriter, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string target = folder.File("target.bmp");
    const std::string link = folder.File("link.bmp");
    WriteFile(target, {0});
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    Handle image = PatternImage(2, 2, 32);
    ASSERT_EQ(DISave(image.get(), Wide(link).c_str()), 1);

    // A rename onto the link's own path would put a regular file in its place and leave the target
    // with its single byte.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target)->size(), 70u);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.bmp", "target.bmp"}));
}

TEST(BmpWriter, RefusesTargetsThatAreNotRegularFiles) {
    TempFolder folder;
    const std::string fifo = folder.File("pipe");
    // Opening a pipe for writing normally blocks until somebody reads from it, so a save that did
    // not look at the file type first could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.File("sub"));
    Handle image = PatternImage(2, 2, 24);
    EXPECT_EQ(DISave(image.get(), Wide(fifo).c_str()), 0);
    EXPECT_EQ(DISave(image.get(), Wide(folder.File("sub")).c_str()), 0);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"pipe", "sub"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("sub")));
}

namespace {

// The colour a BMP reader gives pixel (x, y) of a saved image, y from the top, as red, green,
// blue: through the colour table up to 8 bits, 5-5-5 fields at 16 bits, bytes above.
std::array<int, 3> ExpectedColour(void* image, int x, int y) {
    const int bitCount = DIGetBitCount(image);
    // PixelFromTop steps four bytes for each x, which is wrong at other depths; with x = 0 it
    // gives the start of the row at any depth.
    const uint8_t* row = PixelFromTop(image, 0, y);
    if (bitCount <= 8) {
        const int perByte = 8 / bitCount;
        // The leftmost pixel sits in the highest bits. At 4 bits x = 0 gives shift 4 and x = 1
        // gives shift 0; at 1 bit x = 0 gives shift 7.
        const int shift = 8 - bitCount * (x % perByte + 1);
        const int index = (row[x / perByte] >> shift) & ((1 << bitCount) - 1);
        const auto* table = reinterpret_cast<const uint8_t*>(DIGetBitmapInfo(image)) + sizeof(BITMAPINFOHEADER);
        // Table entries are stored as blue, green, red, reserved, hence the reversed indices.
        return {table[4 * index + 2], table[4 * index + 1], table[4 * index]};
    }
    if (bitCount == 16) {
        const int value = row[2 * x] | row[2 * x + 1] << 8;
        // Repeats the top bits in the low ones so that the full range is reached: 31 becomes 248 |
        // 7 = 255, and 0 stays 0.
        auto expand = [](int v) { return (v << 3) | (v >> 2); };
        return {expand((value >> 10) & 31), expand((value >> 5) & 31), expand(value & 31)};
    }
    const uint8_t* pixel = row + bitCount / 8 * x;
    return {pixel[2], pixel[1], pixel[0]};
}

}  // namespace

// Every file the writer makes loads back through the codec layer's BMP reader, which the
// format conversion relies on.
TEST(BmpWriter, LoadsBackAtEveryDepth) {
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bitCount);
        TempFolder folder;
        // Nine pixels do not fill whole bytes at 1 or 4 bits, so the last byte of each row is only
        // partly used.
        Handle image = PatternImage(9, 5, bitCount, 3);
        if (bitCount <= 8) FillColourTable(image.get(), 1 << bitCount);
        const std::wstring path = Wide(folder.File("back.bmp"));
        ASSERT_EQ(DISave(image.get(), path.c_str()), 1);
        Handle loaded = NewImage();
        ASSERT_EQ(DILoadImage(loaded.get(), path.c_str()), 1);
        ASSERT_EQ(DIGetWidth(loaded.get()), 9);
        ASSERT_EQ(DIGetHeight(loaded.get()), 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 9; ++x) {
                const std::array<int, 3> rgb = ExpectedColour(image.get(), x, y);
                const uint8_t* bgra = PixelFromTop(loaded.get(), x, y);
                // Alpha must be 255 at every depth. At 32 bits the fourth bytes hold pattern
                // values, so this also shows that they are not taken for alpha and do not darken
                // the colours.
                EXPECT_EQ((std::array<int, 4>{bgra[2], bgra[1], bgra[0], bgra[3]}), (std::array<int, 4>{rgb[0], rgb[1], rgb[2], 255}));
            }
        }
    }
}

// ImageMagick, a reader this library did not write, sees the colours the image holds.
TEST(BmpWriter, IndependentReaderSeesTheImage) {
    if (!HaveTool(kImageMagick)) GTEST_SKIP() << "ImageMagick is not installed";
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bitCount);
        TempFolder folder;
        Handle image = PatternImage(9, 5, bitCount, 3);
        if (bitCount <= 8) FillColourTable(image.get(), 1 << bitCount);
        // A reader may take the fourth byte for alpha; 255 makes the colours come out the same
        // either way.
        if (bitCount == 32) {
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 9; ++x) const_cast<uint8_t*>(PixelFromTop(image.get(), x, y))[3] = 255;
        }
        const std::string path = folder.File("seen.bmp");
        ASSERT_EQ(DISave(image.get(), Wide(path).c_str()), 1);
        const std::optional<Bytes> rgba = ImageMagickRgba(path);
        ASSERT_TRUE(rgba && rgba->size() == 9u * 5 * 4);
        int worst = 0;  // 5-bit fields may be widened with rounding instead of bit copies
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 9; ++x) {
                const std::array<int, 3> expected = ExpectedColour(image.get(), x, y);
                for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs((*rgba)[4 * (9 * y + x) + k] - expected[k]));
            }
        }
        // For the 5-bit value 3, bit copies give 24, while 3 * 255 / 31 = 24.7 rounds to 25: a
        // difference of one. The other depths carry full bytes and must match exactly.
        EXPECT_LE(worst, bitCount == 16 ? 1 : 0);
    }
}
