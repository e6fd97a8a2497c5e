/*
 * Checks how FCObjImage addresses its pixels, that its copy constructor is deep, and how
 * GetAlphaChannel extracts the fourth bytes into an 8-bit image. The addressing tests compare
 * GetBits with offsets worked out by hand from m_pBits and the pitch. The alpha tests also cover
 * sources and targets that cannot be used, which have to stay unchanged.
 */
#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

#include "test_images.h"

#include <gtest/gtest.h>

using namespace pcltest;

namespace {

TEST(ObjImageBits, RowsCountFromTheTop) {
    auto image = MakeImage(5, 3, 24);
    const int pitch = image->GetPitch();
    // Memory holds the bottom row first, so row y starts at (height - 1 - y) x pitch: row 0 of
    // three is two pitches in, and row 2 is at m_pBits itself. Column 3 at 24 bits adds 3 x 3 = 9
    // bytes.
    EXPECT_EQ(image->GetBits(0, 0), image->m_pBits + 2 * pitch);
    EXPECT_EQ(image->GetBits(0, 2), image->m_pBits);
    EXPECT_EQ(image->GetBits(3, 0), image->m_pBits + 2 * pitch + 9);
    EXPECT_EQ(image->GetBits(1), image->m_pBits + pitch);
}

TEST(ObjImageBits, SubBytePixelsTruncate) {
    auto image = MakeImage(20, 2, 4);
    // Pixel 3 starts at bit 12 and lies in byte 1; pixel 4 starts at bit 16, byte 2. Which half of
    // the byte is meant is left to the caller. Row 1 of two is the bottom one, so no pitch is
    // added.
    EXPECT_EQ(image->GetBits(3, 1), image->m_pBits + 1);
    EXPECT_EQ(image->GetBits(4, 1), image->m_pBits + 2);
}

TEST(ObjImageBits, EmptyImageGivesNull) {
    FCObjImage empty;
    EXPECT_EQ(empty.GetBits(2, 3), nullptr);
    EXPECT_EQ(empty.GetBits(3), nullptr);
}

TEST(ObjImageCopy, IsDeep) {
    auto image = MakeImage(2, 2, 32);
    SetPixel(*image, 1, 1, {10, 20, 30, 40});
    FCObjImage copy(*image);
    // With a shared buffer, a change to one image would appear in the other.
    EXPECT_NE(copy.m_pBits, image->m_pBits);
    EXPECT_EQ(PixelOf(copy, 1, 1), (Bgra{10, 20, 30, 40}));
}

TEST(AlphaChannel, CopiesTheFourthBytesIntoAnEightBitImage) {
    auto image = MakeImage(3, 2, 32);
    SetPixel(*image, 0, 0, {1, 2, 3, 200});
    SetPixel(*image, 2, 0, {1, 2, 3, 7});
    SetPixel(*image, 1, 1, {9, 9, 9, 99});
    FCObjImage alpha;
    image->GetAlphaChannel(&alpha);
    ASSERT_EQ(alpha.m_pInfo->biBitCount, 8);
    ASSERT_EQ(alpha.m_pInfo->biWidth, 3);
    ASSERT_EQ(alpha.m_pInfo->biHeight, 2);
    const uint8_t* top = alpha.GetBits(0);
    const uint8_t* bottom = alpha.GetBits(1);
    EXPECT_EQ((std::vector<int>{top[0], top[1], top[2], bottom[0], bottom[1], bottom[2]}),
              (std::vector<int>{200, 0, 7, 0, 99, 0}));
    // The colour table follows the header directly: 256 entries of 4 bytes make the 1024 bytes
    // checked.
    const auto* table = reinterpret_cast<const uint8_t*>(alpha.m_pInfo + 1);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(table[i], 0) << i;
}

TEST(AlphaChannel, LeavesTheTargetAloneWhenItCannotServe) {
    auto image24 = MakeImage(2, 2, 24);
    auto target = MakeImage(1, 1, 32);
    SetPixel(*target, 0, 0, {5, 6, 7, 8});
    // A 24-bit source has no fourth byte to copy, so the target must keep even its old depth.
    image24->GetAlphaChannel(target.get());
    EXPECT_EQ(target->m_pInfo->biBitCount, 32);
    EXPECT_EQ(PixelOf(*target, 0, 0), (Bgra{5, 6, 7, 8}));
    image24->GetAlphaChannel(nullptr);

    auto image = MakeImage(2, 2, 32);
    SetPixel(*image, 0, 0, {1, 2, 3, 4});
    // Source and target are the same image here; re-creating the target at 8 bits would destroy
    // the pixels still to be read.
    image->GetAlphaChannel(image.get());
    EXPECT_EQ(image->m_pInfo->biBitCount, 32);
    EXPECT_EQ(PixelOf(*image, 0, 0), (Bgra{1, 2, 3, 4}));
}

// A target whose Create keeps its own geometry (as an image over a host's pixels does) must
// not be written as if it had taken the new one.
TEST(AlphaChannel, TargetThatKeepsItsGeometryIsNotWritten) {
    struct FixedImage : FCObjImage {
        int Create(int, int, int) override { return 0; }
    };
    auto image = MakeImage(4, 4, 32);
    SetPixel(*image, 3, 3, {0, 0, 0, 77});
    // Has neither header nor pixels, and its Create supplies none, so a copy that relied on Create
    // would write through a null pointer.
    FixedImage target;
    image->GetAlphaChannel(&target);
    EXPECT_EQ(target.m_pInfo, nullptr);
    EXPECT_EQ(target.m_pBits, nullptr);
}

}  // namespace
