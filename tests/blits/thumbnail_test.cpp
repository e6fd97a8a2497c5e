/*
 * Checks the images DICreateThumbnail returns for a source handle and a requested size. Each
 * returned handle goes into an owning Handle, and where pixels are looked up by position it is
 * first copied into a TestImage. The cases fall into three groups: resampled pixels for 24 and 32
 * bits, a zeroed image of the requested size for certain depths and tiny sizes, and a null handle
 * for input that is refused.
 */
#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using blits_test::Handle;
using blits_test::TestImage;

// A copy of a returned image with the test's pixel access.
void CopyInto(TestImage& target, void* handle) { ASSERT_EQ(DICopyImage(target.handle(), handle), 1); }

// The corners of the result must be the corners of the source, unblended: (49, 24) of the 50 x 25
// thumbnail equals (199, 99) of the 200 x 100 source.
TEST(CreateThumbnail, ThirtyTwoBitCornersAreExact) {
    TestImage source(200, 100, 32);
    source.FillPattern(11);
    Handle thumb(DICreateThumbnail(source.handle(), 50, 25));
    ASSERT_TRUE(thumb);
    TestImage t;
    CopyInto(t, thumb.get());
    ASSERT_EQ(t.width(), 50);
    ASSERT_EQ(t.height(), 25);
    ASSERT_EQ(DIGetBitCount(thumb.get()), 32);
    EXPECT_EQ(t.Get32(0, 0), source.Get32(0, 0));
    EXPECT_EQ(t.Get32(49, 24), source.Get32(199, 99));
}

// A 24-bit source gives what the 32-bit resize gives on its colours.
TEST(CreateThumbnail, TwentyFourBitSourcesAreResampled) {
    TestImage source(40, 30, 24);
    source.FillPattern(5);
    // The same picture widened to 32 bits serves as the reference; only its three colour bytes are
    // compared below, as the 24-bit result has no fourth.
    Handle wide(ConvertImgTo32B(source.handle()));
    Handle thumb24(DICreateThumbnail(source.handle(), 13, 9));
    Handle thumb32(DICreateThumbnail(wide.get(), 13, 9));
    ASSERT_TRUE(thumb24 && thumb32);
    ASSERT_EQ(DIGetBitCount(thumb24.get()), 24);
    TestImage narrow, full;
    CopyInto(narrow, thumb24.get());
    CopyInto(full, thumb32.get());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(std::memcmp(narrow.Byte(3 * x, y), full.Byte(4 * x, y), 3), 0);
    EXPECT_EQ(std::memcmp(narrow.Byte(0, 0), source.Byte(0, 0), 3), 0);
    // Last pixel against last pixel: byte 36 is 3 * 12 in the thumbnail's bottom row, byte 117 is
    // 3 * 39 in the source's.
    EXPECT_EQ(std::memcmp(narrow.Byte(36, 8), source.Byte(117, 29), 3), 0);
}

struct ZeroedCase {
    int bitCount, width, height;
};

void PrintTo(const ZeroedCase& c, std::ostream* os) {
    *os << c.bitCount << " bits to " << c.width << " x " << c.height;
}

class ThumbnailZeroedTest : public testing::TestWithParam<ZeroedCase> {};

// The source is patterned, so zeros in the result cannot come from resampling it. A 0 x 0 request
// still has to give a handle, unlike the negative sizes tested below.
TEST_P(ThumbnailZeroedTest, GivesTheRequestedSizeWithZeroedPixels) {
    const ZeroedCase& c = GetParam();
    TestImage source(8, 8, c.bitCount);
    source.FillPattern();
    Handle thumb(DICreateThumbnail(source.handle(), c.width, c.height));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(DIGetWidth(thumb.get()), c.width);
    EXPECT_EQ(DIGetHeight(thumb.get()), c.height);
    EXPECT_EQ(DIGetBitCount(thumb.get()), c.bitCount);
    const uint8_t* bits = DIGetBits(thumb.get());
    for (int i = 0; i < DIGetDataSize(thumb.get()); ++i) ASSERT_EQ(bits[i], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumbnailZeroedTest,
                         testing::Values(ZeroedCase{32, 1, 5}, ZeroedCase{32, 5, 1}, ZeroedCase{24, 1, 1},
                                         ZeroedCase{8, 4, 4}, ZeroedCase{16, 4, 4}, ZeroedCase{32, 0, 0}));

TEST(CreateThumbnail, NullForNullEmptyNegativeAndOversized) {
    TestImage source(8, 8, 32);
    // Created but never given a size or pixels.
    TestImage empty;
    EXPECT_EQ(DICreateThumbnail(nullptr, 4, 4), nullptr);
    EXPECT_EQ(DICreateThumbnail(empty.handle(), 4, 4), nullptr);
    EXPECT_EQ(DICreateThumbnail(source.handle(), -1, 4), nullptr);
    EXPECT_EQ(DICreateThumbnail(source.handle(), 4, -1), nullptr);
    // Each side fits in an int, but their product, 2^60 pixels, does not fit in 32 bits.
    EXPECT_EQ(DICreateThumbnail(source.handle(), 1 << 30, 1 << 30), nullptr);
}

}  // namespace
