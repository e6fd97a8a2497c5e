/*
 * Checks the operations that write a mask into the alpha of a 32-bit destination. DIBltMaskEx
 * takes its mask byte from a 32-, 24- or 8-bit image and clears the whole pixel where that byte is
 * 0, while DIBltMask copies alpha between 32-bit images and leaves the colours alone. The
 * remaining tests fix the return values: bad depths, null or empty masks and negative source
 * origins give 0, but a region with nothing to visit can give 1 even where the depth would be
 * refused.
 */
#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

namespace {

using blits_test::Bgra;
using blits_test::TestImage;

constexpr uint32_t kPixel = 0x40302010u;  // blue 0x10, green 0x20, red 0x30, alpha 0x40

struct MaskCase {
    const char* name;
    int maskBits;
    int maskValue;  // the byte the operation reads
    uint32_t want;
};

// The mask byte that each depth's operation reads: alpha of a 32-bit pixel, blue of a 24-bit
// one, the index of an 8-bit one. The other bytes hold 0x77 so that a wrong byte shows.
void SetMaskPixel(const TestImage& mask, int x, int y, int value) {
    // The header's bit count gives the pixel size: 4, 3 or 1 bytes.
    const int bytes = mask.image()->m_pInfo->biBitCount / 8;
    uint8_t* p = mask.Byte(bytes * x, y);
    for (int i = 0; i < bytes; ++i) p[i] = 0x77;
    p[bytes == 4 ? 3 : 0] = static_cast<uint8_t>(value);
}

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskModeTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskModeTest, AppliesTheMaskByteToTheDestination) {
    const MaskCase& c = GetParam();
    TestImage dst(3, 2, 32);
    TestImage mask(3, 2, c.maskBits);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) dst.Set32(x, y, kPixel);
    // Only this mask pixel is set, and the call below covers just that one pixel, so the
    // neighbours to the left and in the other row must keep their value.
    SetMaskPixel(mask, 1, 1, c.maskValue);
    EXPECT_EQ(DIBltMaskEx(dst.handle(), mask.handle(), 1, 1, 1, 1, 1, 1), 1);
    EXPECT_EQ(dst.Get32(1, 1), c.want);
    EXPECT_EQ(dst.Get32(0, 1), kPixel);
    EXPECT_EQ(dst.Get32(1, 0), kPixel);
}

// A mask byte of 0 clears colour and alpha together. Any other value here replaces the alpha and
// keeps the colour: 200 is 0xC8, so 0x40302010 becomes 0xC8302010. The 8-bit index is used as it
// is, so index 1 gives alpha 1.
INSTANTIATE_TEST_SUITE_P(Modes, MaskModeTest,
                         testing::Values(MaskCase{"alpha0", 32, 0, 0}, MaskCase{"alpha128", 32, 128, 0x80302010u},
                                         MaskCase{"blue0", 24, 0, 0}, MaskCase{"blue200", 24, 200, 0xC8302010u},
                                         MaskCase{"index0", 8, 0, 0}, MaskCase{"index1", 8, 1, 0x01302010u}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BltMask, CopiesOnlyTheAlphaBytes) {
    TestImage dst(4, 4, 32);
    TestImage src(4, 4, 32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) dst.Set32(x, y, kPixel);
    src.Set32(1, 2, Bgra(1, 2, 3, 0xEE));
    EXPECT_EQ(DIBltMask(dst.handle(), src.handle(), 0, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(dst.Get32(1, 2), 0xEE302010u);
    // The source alpha is 0 here, yet the colour stays, unlike in DIBltMaskEx, where a 0 clears
    // the whole pixel.
    EXPECT_EQ(dst.Get32(2, 3), 0x00302010u);
}

// One combination of depths and source origin, with the return value that both DIBltMask and
// BltMaskEx must give for it.
struct Refusal {
    const char* name;
    int dstBits, srcBits;
    int srcX, srcY;
    int result;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class MaskRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(MaskRefusalTest, RefusesBeforeWriting) {
    const Refusal& r = GetParam();
    // A bit count of 0 stands for an empty image.
    const TestImage dst = r.dstBits ? TestImage(6, 6, r.dstBits) : TestImage();
    const TestImage src = r.srcBits ? TestImage(6, 6, r.srcBits) : TestImage();
    dst.FillPattern();
    // A different pattern from the destination's, so that copied bytes would show up in the
    // comparison below.
    src.FillPattern(7);
    const auto before = dst.Rows();
    EXPECT_EQ(DIBltMask(dst.handle(), src.handle(), 0, 0, -1, -1, r.srcX, r.srcY), r.result);
    EXPECT_EQ(BltMaskEx(dst.image(), src.image(), 0, 0, -1, -1, r.srcX, r.srcY), r.result);
    // Rows with result 1 check the return value only.
    if (r.result == 0) {
        EXPECT_EQ(dst.Rows(), before);
    }
}

// The last row starts at source column 6 of a 6-pixel-wide image, which leaves no columns. It
// therefore gives 1, although the same pair of 24-bit images is refused in "both_24_bit", where
// there are pixels to visit.
INSTANTIATE_TEST_SUITE_P(Refusals, MaskRefusalTest,
                         testing::Values(Refusal{"depths_differ", 32, 24, 0, 0, 0},
                                         Refusal{"both_24_bit", 24, 24, 0, 0, 0}, Refusal{"both_8_bit", 8, 8, 0, 0, 0},
                                         Refusal{"negative_src_x", 32, 32, -1, 0, 0},
                                         Refusal{"negative_src_y", 32, 32, 0, -1, 0},
                                         Refusal{"both_empty", 0, 0, 0, 0, 1},
                                         Refusal{"both_24_bit_nothing_left", 24, 24, 6, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BltMaskNarrow, RefusesWrongMasksAndDestinations) {
    TestImage dst32(4, 4, 32);
    TestImage dst24(4, 4, 24);
    TestImage mask8(4, 4, 8);
    TestImage mask24(4, 4, 24);
    TestImage empty;
    // The narrow forms each accept one mask depth: the 8-bit form refuses a 24-bit mask, and the
    // 24-bit form refuses an 8-bit one.
    EXPECT_EQ(BltMaskEx8(dst32.image(), mask24.image(), 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(BltMaskEx24(dst32.image(), mask8.image(), 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(BltMaskEx8(dst32.image(), empty.image(), 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(BltMaskEx8(nullptr, mask8.image(), 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(BltMaskEx8(dst32.image(), mask8.image(), 0, 0, -1, -1, 0, -1), 0);
    // A destination that is not 32-bit: refused where there is work, 1 where there is none.
    EXPECT_EQ(BltMaskEx24(dst24.image(), mask24.image(), 0, 0, -1, -1, 0, 0), 0);
    // Column 4 is just past the right edge of the 4-pixel-wide destination, so nothing is left to
    // write and the depth does not matter.
    EXPECT_EQ(BltMaskEx24(dst24.image(), mask24.image(), 4, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(BltMaskEx8(empty.image(), mask8.image(), 0, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(DIBltMaskEx(dst32.handle(), nullptr, 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(DIBltMaskEx(dst32.handle(), empty.handle(), 0, 0, -1, -1, 0, 0), 0);
}

TEST(BltMaskEx8, MinusOneTakesTheMaskSizeFromTheSourceOrigin) {
    TestImage dst(10, 10, 32);
    TestImage mask(6, 5, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) dst.Set32(x, y, kPixel);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) SetMaskPixel(mask, x, y, 9);
    // The mask is 6 x 5 and is read from (2, 1), so the -1 sizes come to 6 - 2 = 4 columns and 5 -
    // 1 = 4 rows.
    EXPECT_EQ(DIBltMaskEx(dst.handle(), mask.handle(), 0, 0, -1, -1, 2, 1), 1);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x < 4 && y < 4;
            ASSERT_EQ(dst.Get32(x, y), inside ? 0x09302010u : kPixel) << x << ", " << y;
        }
    }
}

}  // namespace
