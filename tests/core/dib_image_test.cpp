/*
 * Checks the DI functions, which work on an image through an opaque handle: how they size, clear,
 * copy and refuse its two blocks, the header with its colour table and the pixels. A test gives a
 * handle its content with DISetContent, DICopyImage or DICreateIndirect and then reads and writes
 * both blocks directly through DIGetBitmapInfo and DIGetBits. Those pointers belong to the image,
 * and a call that changes its geometry may replace the blocks, so they are fetched again
 * afterwards.
 */
#include <rastrelle/dib_image.h>
#include <rastrelle/handles.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A unique_ptr to void cannot use the default deleter; this one hands the image back to the
// function that matches DICreate.
struct HandleDeleter {
    void operator()(void* h) const { DIDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

Handle MakeImage(int width, int height, int bitCount) {
    Handle image(DICreate());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(DISetContent(image.get(), width, height, bitCount), 1);
    return image;
}

// The table starts directly behind the 40-byte header, so this is meaningful just for images that
// have one, which means up to 8 bits a pixel.
tagRGBQUAD* ColourTable(void* image) { return reinterpret_cast<tagRGBQUAD*>(DIGetBitmapInfo(image) + 1); }

struct GeometryCase {
    int width, height, bitCount;
    // The pitch is the row's bits rounded up to four whole bytes: 33 pixels of 1 bit take 8 bytes.
    // infoSize is 40 plus four bytes for each possible colour up to 8 bits, so 40 + 256 * 4 = 1064
    // at 8 bits, 104 at 4 and 48 at 1.
    int pitch, infoSize;
};

class CreateGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CreateGeometry, HeaderPitchAndZeroedBlocks) {
    const auto& c = GetParam();
    Handle image = MakeImage(c.width, c.height, c.bitCount);
    const auto* info = DIGetBitmapInfo(image.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->biSize, 40u);
    EXPECT_EQ(info->biWidth, c.width);
    EXPECT_EQ(info->biHeight, c.height);
    EXPECT_EQ(info->biPlanes, 1);
    EXPECT_EQ(info->biBitCount, c.bitCount);
    EXPECT_EQ(info->biCompression, 0u);
    EXPECT_EQ(info->biClrUsed, 0u);
    EXPECT_EQ(DIGetPitch(image.get()), c.pitch);
    EXPECT_EQ(DIGetDataSize(image.get()), c.pitch * c.height);
    EXPECT_EQ(DIGetBitmapInfoSize(image.get()), c.infoSize);
    const auto* header = reinterpret_cast<const unsigned char*>(info);
    for (int i = 40; i < c.infoSize; ++i) ASSERT_EQ(header[i], 0) << i;
    const unsigned char* bits = DIGetBits(image.get());
    // Four zeroed bytes are expected beyond the size that DIGetDataSize reports. For the 0 x 0
    // case they are the whole pixel block.
    for (int i = 0; i < c.pitch * c.height + 4; ++i) ASSERT_EQ(bits[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Depths, CreateGeometry,
                         ::testing::Values(GeometryCase{1, 3, 24, 4, 40}, GeometryCase{3, 2, 8, 4, 1064},
                                           GeometryCase{5, 2, 1, 4, 48}, GeometryCase{33, 1, 1, 8, 48},
                                           GeometryCase{7, 3, 4, 4, 104}, GeometryCase{3, 3, 32, 12, 40},
                                           GeometryCase{0, 0, 32, 0, 40}, GeometryCase{2, 2, 16, 4, 40}));

TEST(Create, SameGeometryKeepsPixelsTableAndHeader) {
    Handle image = MakeImage(4, 4, 8);
    auto* info = DIGetBitmapInfo(image.get());
    info->biXPelsPerMeter = 2835;
    // With biClrUsed at 16 the info size becomes 40 + 16 * 4 = 104 instead of 1064, so the size
    // follows the header's field and not just the bit count.
    info->biClrUsed = 16;
    ColourTable(image.get())[3].rgbRed = 200;
    DIGetBits(image.get())[5] = 77;
    EXPECT_EQ(DISetContent(image.get(), 4, 4, 8), 1);
    // The same address shows that the block was kept, not replaced by an equal one.
    EXPECT_EQ(DIGetBitmapInfo(image.get()), info);
    EXPECT_EQ(info->biXPelsPerMeter, 2835);
    EXPECT_EQ(DIGetBitmapInfoSize(image.get()), 104);
    EXPECT_EQ(ColourTable(image.get())[3].rgbRed, 200);
    EXPECT_EQ(DIGetBits(image.get())[5], 77);

    // A new bit count alone is enough to discard the old content: header fields and pixels start
    // from zero again.
    EXPECT_EQ(DISetContent(image.get(), 4, 4, 32), 1);
    EXPECT_EQ(DIGetBitmapInfo(image.get())->biXPelsPerMeter, 0);
    EXPECT_EQ(DIGetBits(image.get())[5], 0);
}

TEST(Create, ZeroGeometryOnEmptyImageAllocatesNothing) {
    Handle image(DICreate());
    // An image without content already has this geometry, so the call succeeds with nothing to do
    // and both blocks stay null.
    EXPECT_EQ(DISetContent(image.get(), 0, 0, 0), 1);
    EXPECT_EQ(DIGetBitmapInfo(image.get()), nullptr);
    EXPECT_EQ(DIGetBits(image.get()), nullptr);
}

TEST(Create, GeometryOutsideTheLimitsIsRefusedAndLeavesTheImageEmpty) {
    // Beyond negative values and 33 bits, the last three are too large for 32-bit signed sizes. A
    // row of 1 << 26 pixels at 32 bits has 2^31 bits, and 46341 x 46341 is 2147488281, just above
    // the limit of 2147483647.
    const int refused[][3] = {{-1, 1, 32},      {1, -1, 32},        {1, 1, -1},       {1, 1, 33},
                              {1 << 26, 1, 32}, {65536, 65536, 32}, {46341, 46341, 8}};
    for (const auto& g : refused) {
        // Starts from a valid image, so that a refusal is seen to drop the old content and not
        // merely to leave a new handle empty.
        Handle image = MakeImage(2, 2, 32);
        EXPECT_EQ(DISetContent(image.get(), g[0], g[1], g[2]), 0) << g[0] << "x" << g[1] << "@" << g[2];
        EXPECT_EQ(DIGetBits(image.get()), nullptr);
        EXPECT_EQ(DIGetBitmapInfo(image.get()), nullptr);
        EXPECT_EQ(DIGetPitch(image.get()), 0) << "no stale pitch after a refusal";
    }
}

TEST(Copy, CopiesPixelsAndTheColourTableOfPalettedImages) {
    Handle src = MakeImage(3, 2, 8);
    auto* srcInfo = DIGetBitmapInfo(src.get());
    srcInfo->biClrUsed = 2;
    srcInfo->biXPelsPerMeter = 99;
    // The members are blue, green, red and reserved, hence the 3 expected as rgbRed below.
    ColourTable(src.get())[1] = {1, 2, 3, 0};
    // Three 8-bit pixels pad to a pitch of 4, so two rows make 8 bytes.
    std::memset(DIGetBits(src.get()), 1, 8);
    Handle dst = MakeImage(10, 10, 32);
    ASSERT_EQ(DICopyImage(dst.get(), src.get()), 1);
    EXPECT_EQ(DIGetWidth(dst.get()), 3);
    // 40 plus the two colours in use, four bytes each: the copy takes over biClrUsed.
    EXPECT_EQ(DIGetBitmapInfoSize(dst.get()), 48);
    EXPECT_EQ(DIGetBitmapInfo(dst.get())->biXPelsPerMeter, 99);
    EXPECT_EQ(ColourTable(dst.get())[1].rgbRed, 3);
    EXPECT_EQ(std::memcmp(DIGetBits(dst.get()), DIGetBits(src.get()), 8), 0);
}

TEST(Copy, ThirtyTwoBitTargetGetsAFreshHeader) {
    Handle src = MakeImage(2, 2, 32);
    DIGetBitmapInfo(src.get())->biXPelsPerMeter = 99;
    DIGetBitmapInfo(src.get())->biClrUsed = 5;
    // Byte 15 is the last of the 2 x 2 x 4 bytes, so a copy that stops short shows up.
    DIGetBits(src.get())[15] = 42;
    Handle dst(DICreate());
    ASSERT_EQ(DICopyImage(dst.get(), src.get()), 1);
    EXPECT_EQ(DIGetBitmapInfo(dst.get())->biXPelsPerMeter, 0);
    EXPECT_EQ(DIGetBitmapInfo(dst.get())->biClrUsed, 0u);
    EXPECT_EQ(DIGetBits(dst.get())[15], 42);
}

TEST(Copy, EmptySourceLeavesADegenerateImageNotAnEmptyOne) {
    Handle src(DICreate());
    Handle dst = MakeImage(4, 4, 32);
    ASSERT_EQ(DICopyImage(dst.get(), src.get()), 1);
    ASSERT_NE(DIGetBitmapInfo(dst.get()), nullptr);
    EXPECT_EQ(DIGetWidth(dst.get()), 0);
    EXPECT_EQ(DIGetBitCount(dst.get()), 0);
    // With a bit count of 0 the block is the 40-byte header plus four bytes, which fits a table of
    // 2^0 = 1 colour.
    EXPECT_EQ(DIGetBitmapInfoSize(dst.get()), 44);
    EXPECT_NE(DIGetBits(dst.get()), nullptr);
}

TEST(Copy, NullHandlesAndSelfCopy) {
    Handle image = MakeImage(2, 2, 32);
    EXPECT_EQ(DICopyImage(nullptr, image.get()), 0);
    EXPECT_EQ(DICopyImage(image.get(), nullptr), 0);
    // Set before the self-copy: clearing the target before reading the source would lose this
    // value.
    DIGetBits(image.get())[0] = 9;
    EXPECT_EQ(DICopyImage(image.get(), image.get()), 1);
    EXPECT_EQ(DIGetBits(image.get())[0], 9);
}

TEST(GraphImage, HostPixelsAreNeverReleasedNorReplaced) {
    std::vector<unsigned char> hostPixels(16, 7);
    // Comes from plain new because DIDestroy ends its life below; a smart pointer here would
    // delete it twice.
    auto* graph = new GraphImage;
    EXPECT_EQ(graph->Create(2, 2, 32), 0);
    // The host lends its pixels by setting the pointer directly. The vector still owns them and
    // frees them at the end of the test.
    graph->m_pBits = hostPixels.data();
    graph->m_pExtra = ::operator new(8);
    Handle src = MakeImage(2, 2, 32);
    // The source has exactly the geometry that Create was given, and the copy is refused all the
    // same.
    EXPECT_EQ(DICopyImage(graph, src.get()), 0);
    EXPECT_EQ(graph->m_pBits, hostPixels.data());
    DIDestroy(graph);  // releases m_pExtra, leaves the host's pixels alone
    EXPECT_EQ(hostPixels[0], 7);
}

TEST(Handles, NullHandleAndEmptyImageGiveZero) {
    Handle empty(DICreate());
    for (void* h : {static_cast<void*>(nullptr), empty.get()}) {
        EXPECT_EQ(DIGetBitmapInfo(h), nullptr);
        EXPECT_EQ(DIGetBits(h), nullptr);
        EXPECT_EQ(DIGetPitch(h), 0);
        EXPECT_EQ(DIGetBitCount(h), 0);
        EXPECT_EQ(DIGetWidth(h), 0);
        EXPECT_EQ(DIGetHeight(h), 0);
        EXPECT_EQ(DIGetBitmapInfoSize(h), 0);
        EXPECT_EQ(DIGetDataSize(h), 0);
    }
    EXPECT_EQ(DISetContent(nullptr, 1, 1, 32), 0);
    DIDestroy(nullptr);
    EXPECT_EQ(DICreateHBitmap(empty.get()), nullptr);
}

// A caller's bitmap: header, colour table of `entries`, then pixels filled with `fill`.
std::vector<unsigned char> CallerBitmap(int width, int height, int bitCount, uint32_t clrUsed, uint32_t sizeImage,
                                        int entries, unsigned char fill) {
    // Rounds the row's bits up to whole groups of four bytes: 3 pixels at 32 bits give 96 + 31 =
    // 127, then 15, then 12.
    const int pitch = ((bitCount * width + 31) >> 3) & ~3;
    // The table size comes from entries and not from clrUsed, so a test can build a header that
    // disagrees with the data behind it. The fill also covers the header's place until it is
    // copied over.
    std::vector<unsigned char> bytes(40 + 4 * entries + pitch * height, fill);
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<uint16_t>(bitCount);
    header.biSizeImage = sizeImage;
    header.biClrUsed = clrUsed;
    header.biXPelsPerMeter = 1234;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST(CreateIndirect, PackedBitmapTakesPixelsAfterTheColourTable) {
    auto bytes = CallerBitmap(4, 2, 8, 16, 8, 16, 0);
    // The pixels start at 40 + 64, behind the header and 16 colours of four bytes each. Passing
    // null for the pixels below makes the function find them there.
    for (int i = 0; i < 8; ++i) bytes[40 + 64 + i] = static_cast<unsigned char>(i + 1);
    Handle image(DICreateIndirect(bytes.data(), nullptr));
    EXPECT_EQ(DIGetBitmapInfoSize(image.get()), 104);
    EXPECT_EQ(DIGetBitmapInfo(image.get())->biXPelsPerMeter, 1234);
    EXPECT_EQ(DIGetDataSize(image.get()), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(DIGetBits(image.get())[i], i + 1);
}

TEST(CreateIndirect, UncompressedSizeImageZeroMeansWholeRows) {
    auto bytes = CallerBitmap(2, 2, 32, 0, 0, 0, 5);
    Handle image(DICreateIndirect(bytes.data(), bytes.data() + 40));
    // Two rows of 8 bytes, worked out from the geometry because the header gives no size.
    EXPECT_EQ(DIGetDataSize(image.get()), 16);
    EXPECT_EQ(DIGetBits(image.get())[15], 5);
}

TEST(CreateIndirect, OversizedHeadersAreClampedOrRefused) {
    // The header claims a megabyte while the buffer holds 16 bytes of pixels. The size must be cut
    // to whole rows, or the copy would read far beyond the buffer.
    auto big = CallerBitmap(2, 2, 32, 0, 1 << 20, 0, 5);
    Handle clamped(DICreateIndirect(big.data(), big.data() + 40));
    EXPECT_EQ(DIGetDataSize(clamped.get()), 16);

    // Four bits can address 16 colours, so 17 are refused.
    auto table = CallerBitmap(2, 2, 4, 17, 8, 17, 0);
    Handle tooManyColours(DICreateIndirect(table.data(), nullptr));
    // A refused bitmap still yields a handle, one without content.
    EXPECT_EQ(DIGetBitmapInfo(tooManyColours.get()), nullptr);

    auto topDown = CallerBitmap(2, 2, 32, 0, 16, 0, 0);
    // A negative height marks a top-down bitmap in the DIB format, and this function does not
    // accept one.
    reinterpret_cast<BITMAPINFOHEADER*>(topDown.data())->biHeight = -2;
    Handle negative(DICreateIndirect(topDown.data(), topDown.data() + 40));
    EXPECT_EQ(DIGetBitmapInfo(negative.get()), nullptr);

    Handle none(DICreateIndirect(nullptr, nullptr));
    // Needed before the next check, since DIGetBitmapInfo returns null for a null handle as well
    // as for an empty image.
    ASSERT_NE(none.get(), nullptr);
    EXPECT_EQ(DIGetBitmapInfo(none.get()), nullptr);
}

TEST(CreateIndirect, CopyOfAnIndirectImageStaysInsideBothBlocks) {
    auto bytes = CallerBitmap(3, 3, 32, 0, 0, 0, 9);
    Handle src(DICreateIndirect(bytes.data(), bytes.data() + 40));
    Handle dst = MakeImage(3, 3, 32);
    ASSERT_EQ(DICopyImage(dst.get(), src.get()), 1);
    // Byte 35 is the last of 3 x 3 x 4 = 36, so the whole pixel block must have come across both
    // copies.
    EXPECT_EQ(DIGetBits(dst.get())[35], 9);
}

}  // namespace
