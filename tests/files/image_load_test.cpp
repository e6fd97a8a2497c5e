// Loading: decoded pixels against independent decoders, premultiplied colour, geometry, refusals.
#include "files/files_support.h"

#include <rastrelle/dib_image.h>
#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>

#include <gtest/gtest.h>

#include "codec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace files_test;

namespace {

constexpr int kFixtureWidth = 24;
constexpr int kFixtureHeight = 16;

// Every pixel of a loaded image within tolerance of a straight RGBA reference, premultiplied.
void ExpectPremultipliedReference(void* image, const Bytes& reference, int width, int height, int tolerance) {
    // These checks leave the function on a mismatch, so the loop below reads neither buffer beyond
    // its pixels.
    ASSERT_EQ(DIGetBitCount(image), 32);
    ASSERT_EQ(DIGetWidth(image), width);
    ASSERT_EQ(DIGetHeight(image), height);
    ASSERT_EQ(reference.size(), size_t{4} * width * height);
    // Only the largest difference is kept, giving one failure for a picture instead of one for
    // each pixel.
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The size_t factor keeps the index arithmetic out of int; in a 24-wide picture, x = 2
            // and y = 1 give byte 4 * 26 = 104.
            const uint8_t* rgba = &reference[4 * (size_t{1} * y * width + x)];
            const uint8_t* bgra = PixelFromTop(image, x, y);
            // The reference is in red, green, blue order and the image in blue, green, red, so the
            // outer channels swap. Straight red 100 at alpha 130 is expected as 51 in the third
            // byte, with 130 unchanged in the fourth.
            const int expected[4] = {Premultiply(rgba[2], rgba[3]), Premultiply(rgba[1], rgba[3]),
                                     Premultiply(rgba[0], rgba[3]), rgba[3]};
            for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(bgra[k] - expected[k]));
        }
    }
    EXPECT_LE(worst, tolerance);
}

// Keeps both the address of the pixels and a copy of them: the address shows a block that was
// replaced, the copy shows one that was written in place. The address is compared but not read
// through.
struct Snapshot {
    int width, height, bitCount;
    const unsigned char* bits;
    Bytes pixels;
};

Snapshot Take(void* image) {
    return {DIGetWidth(image), DIGetHeight(image), DIGetBitCount(image), DIGetBits(image), PixelsOf(image)};
}

void ExpectUnchanged(void* image, const Snapshot& before) {
    EXPECT_EQ(DIGetWidth(image), before.width);
    EXPECT_EQ(DIGetHeight(image), before.height);
    EXPECT_EQ(DIGetBitCount(image), before.bitCount);
    EXPECT_EQ(DIGetBits(image), before.bits);
    EXPECT_EQ(PixelsOf(image), before.pixels);
}

// A PNG that declares 30000 x 30000 pixels with alpha: its 32-bit form exceeds the limits.
const Bytes kHugePngHeader = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
                              0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x75, 0x30, 0x00, 0x00,
                              0x75, 0x30, 0x08, 0x06, 0x00, 0x00, 0x00, 0x66, 0x27, 0xf8, 0xba};

// size must not exceed bytes.size(), as the end iterator is not checked.
Bytes Prefix(const Bytes& bytes, size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

// A host's image whose Create gives it pixels in the host's own memory, which the library must
// neither release nor replace.
class HostCanvas final : public GraphImage {
public:
    int Create(int width, int height, int bitCount) override {
        delete[] reinterpret_cast<unsigned char*>(m_pInfo);
        auto* info = new unsigned char[sizeof(BITMAPINFOHEADER)]();
        m_pInfo = reinterpret_cast<BITMAPINFOHEADER*>(info);
        m_pInfo->biSize = sizeof(BITMAPINFOHEADER);
        m_pInfo->biWidth = width;
        m_pInfo->biHeight = height;
        m_pInfo->biPlanes = 1;
        m_pInfo->biBitCount = static_cast<uint16_t>(bitCount);
        // Four bytes a pixel whatever bitCount says, enough for the 32-bit form a load produces:
        // 24 x 16 gives 1536.
        m_pInfo->biSizeImage = static_cast<uint32_t>(4 * width * height);
        m_nPitch = 0;
        // assign may move the vector's storage, so m_pBits is taken only afterwards.
        pixels.assign(m_pInfo->biSizeImage + 4, 0);
        m_pBits = pixels.data();
        return 1;
    }

    std::vector<unsigned char> pixels;
};

}  // namespace

// The fixtures and their references were made by ImageMagick and djpeg (make_fixtures.sh).
TEST(ImageLoad, MatchesIndependentDecoders) {
    struct Case {
        const char* file;
        int tolerance;  // rounding of premultiplication and of 16-bit samples
    };
    const Case cases[] = {
        {"photo.jpg", 0},      {"grey_progressive.jpg", 0}, {"alpha.png", 1},   {"deep16.png", 1},
        {"mono1.png", 0},      {"transparent.gif", 0},      {"picture.tif", 1}, {"palette_rle8.bmp", 0},
        {"alpha32.bmp", 1},    {"alpha_lossless.webp", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Handle image = NewImage();
        ASSERT_EQ(DILoadImage(image.get(), Wide(DataFile(c.file)).c_str()), 1);
        // photo.jpg is checked against photo.jpg.rgba, which holds bare pixels: 4 * 24 * 16 = 1536
        // bytes.
        const std::optional<Bytes> reference = ReadFile(DataFile(std::string(c.file) + ".rgba"));
        ASSERT_TRUE(reference);
        ExpectPremultipliedReference(image.get(), *reference, kFixtureWidth, kFixtureHeight, c.tolerance);
    }
}

TEST(ImageLoad, IntoOtherGeometryOrSameGeometry) {
    const std::wstring path = Wide(DataFile("alpha.png"));
    // This reference comes from DILoadImage32B, so the comparisons below also hold the two load
    // functions to the same pixels.
    Handle fresh = NewImage();
    ASSERT_EQ(DILoadImage32B(fresh.get(), path.c_str()), 1);

    // Nine 24-bit pixels cannot hold the picture, so size, depth and pitch all have to change.
    Handle other = PatternImage(3, 3, 24);
    ASSERT_EQ(DILoadImage(other.get(), path.c_str()), 1);
    EXPECT_EQ(DIGetBitCount(other.get()), 32);
    EXPECT_EQ(DIGetPitch(other.get()), 4 * kFixtureWidth);
    EXPECT_EQ(PixelsOf(other.get()), PixelsOf(fresh.get()));

    // The geometry already fits, so the load must write into the existing block and both addresses
    // stay. Seed 99 fills it with a pattern first, so pixels the load missed would show.
    Handle same = PatternImage(kFixtureWidth, kFixtureHeight, 32, 99);
    const unsigned char* bits = DIGetBits(same.get());
    const BITMAPINFOHEADER* info = DIGetBitmapInfo(same.get());
    ASSERT_EQ(DILoadImage(same.get(), path.c_str()), 1);
    EXPECT_EQ(DIGetBits(same.get()), bits);
    EXPECT_EQ(DIGetBitmapInfo(same.get()), info);
    EXPECT_EQ(PixelsOf(same.get()), PixelsOf(fresh.get()));
}

TEST(ImageLoad, AHostImageKeepsTheBlocksItsCreateGives) {
    const std::wstring path = Wide(DataFile("alpha.png"));
    Handle reference = NewImage();
    ASSERT_EQ(DILoadImage(reference.get(), path.c_str()), 1);
    HostCanvas canvas;
    ASSERT_EQ(DILoadImage(&canvas, path.c_str()), 1);
    // The vector owns the memory given out by Create; equal addresses show that the load put no
    // block of its own in its place.
    EXPECT_EQ(canvas.m_pBits, canvas.pixels.data());
    EXPECT_EQ(PixelsOf(&canvas), PixelsOf(reference.get()));
}

// The image holds the codec's top-down picture row for row, whether the load made its block or
// reused the one it had; the seeds cover every decoder and its row orders.
TEST(ImageLoad, HoldsTheDecodedPictureForEverySeed) {
    const std::filesystem::path corpus = std::filesystem::path(RASTRELLE_TEST_DATA) / "../../fuzz/corpus/codec_fuzz";
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        kxcodec::DecodedImage picture;
        // The codec decodes the file on its own first; this gives the expected rows and also the
        // size that same needs to be reusable.
        ASSERT_TRUE(kxcodec::DecodeFile(entry.path().c_str(), picture));
        const std::wstring path = Wide(entry.path().string());
        Handle fresh = NewImage();
        Handle same = PatternImage(picture.width, picture.height, 32);
        for (void* image : {fresh.get(), same.get()}) {
            ASSERT_EQ(DILoadImage(image, path.c_str()), 1);
            ASSERT_EQ(DIGetWidth(image), picture.width);
            ASSERT_EQ(DIGetHeight(image), picture.height);
            const size_t rowBytes = size_t{4} * picture.width;
            for (int y = 0; y < picture.height; ++y) {
                // PixelFromTop turns y into the stored bottom-up row, while the codec's rows lie
                // from the top without gaps, so row y starts at y * rowBytes.
                ASSERT_EQ(std::memcmp(PixelFromTop(image, 0, y), picture.pixels.get() + y * rowBytes, rowBytes), 0)
                    << "row " << y;
            }
        }
    }
}

TEST(ImageLoad, RefusalsLeaveTheImageUnchanged) {
    TempFolder folder;
    const Bytes png = ReadFile(DataFile("alpha.png")).value();
    const Bytes jpeg = ReadFile(DataFile("photo.jpg")).value();
    Bytes corruptPng = png;
    // Changing one byte in the middle leaves the signature at the start intact, so the file still
    // begins as a PNG.
    corruptPng[png.size() / 2] ^= 0x55;
    WriteFile(folder.File("text.png"), {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    WriteFile(folder.File("empty.png"), {});
    WriteFile(folder.File("truncated.png"), Prefix(png, png.size() / 2));
    WriteFile(folder.File("truncated.jpg"), Prefix(jpeg, jpeg.size() / 2));
    WriteFile(folder.File("corrupt.png"), corruptPng);
    WriteFile(folder.File("huge.png"), kHugePngHeader);
    // Each added /. names the same folder, so the path grows two bytes at a time past the
    // 2047-byte limit and still leads to a real file.
    std::string tooLong = DataFile(".");
    while (tooLong.size() < 2100) tooLong += "/.";
    tooLong += "/alpha.png";
    ASSERT_TRUE(Exists(tooLong));  // the system reads it; the library refuses what it cannot encode whole

    const std::string names[] = {"missing.png", "text.png", "empty.png",  "truncated.png",
                                 "truncated.jpg", "corrupt.png", "huge.png"};
    std::vector<std::wstring> paths = {L"", Wide(folder.Path()), Wide(tooLong)};
    for (const std::string& name : names) paths.push_back(Wide(folder.File(name)));

    // One image goes through all the refusals and is compared with a single snapshot; its 5 x 4
    // size and 24-bit depth differ from the fixtures, so even a half-made change of geometry would
    // show.
    Handle image = PatternImage(5, 4, 24);
    const Snapshot before = Take(image.get());
    EXPECT_EQ(DILoadImage(image.get(), nullptr), 0);
    ExpectUnchanged(image.get(), before);
    for (const std::wstring& path : paths) {
        // Cut to 120 characters so that the overlong path does not flood a failure message.
        SCOPED_TRACE(Narrow(path).substr(0, 120));
        EXPECT_EQ(DILoadImage(image.get(), path.c_str()), 0);
        EXPECT_EQ(DILoadImage32B(image.get(), path.c_str()), 0);
        ExpectUnchanged(image.get(), before);
    }
    // The path is good here, so the null image alone must cause the refusal.
    EXPECT_EQ(DILoadImage(nullptr, Wide(DataFile("alpha.png")).c_str()), 0);
    EXPECT_EQ(DILoadImage32B(nullptr, Wide(DataFile("alpha.png")).c_str()), 0);
}
