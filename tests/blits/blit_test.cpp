/*
 * Checks BltImage and its handle form DIBltImage, which copy a rectangle between images of equal
 * depth. The tests cover how negative starts are clipped, how 1-bit widths turn into whole bytes,
 * what is returned when nothing remains to copy, and which images are refused. Most of them fill
 * only the source, so bytes still 0 in the destination mark what was not copied.
 */
#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using blits_test::TestImage;

TEST(BltImage, NegativeDestinationStartCutsTheSource) {
    TestImage dst(8, 4, 32);
    TestImage src(8, 4, 32);
    src.FillPattern();
    // Three columns fall off the left edge, so source columns 3 to 7 land in 0 to 4 and column 5
    // stays empty.
    EXPECT_EQ(BltImage(dst.image(), src.image(), -3, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(dst.Get32(0, 0), src.Get32(3, 0));
    EXPECT_EQ(dst.Get32(4, 3), src.Get32(7, 3));
    EXPECT_EQ(dst.Get32(5, 0), 0u);
}

TEST(BltImage, NegativeSourceStartMovesTheDestinationStart) {
    TestImage dst(10, 2, 32);
    TestImage src(10, 2, 32);
    src.FillPattern();
    // The four missing source columns shift the start from 2 to 6 and cut the width from 8 to 4,
    // so destination columns 6 to 9 receive source columns 0 to 3.
    EXPECT_EQ(BltImage(dst.image(), src.image(), 2, 0, 8, 2, -4, 0), 1);
    EXPECT_EQ(dst.Get32(5, 0), 0u);
    EXPECT_EQ(dst.Get32(6, 0), src.Get32(0, 0));
    EXPECT_EQ(dst.Get32(9, 1), src.Get32(3, 1));
}

TEST(BltImage, TwentyFourBitPlacement) {
    TestImage dst(6, 6, 24);
    TestImage src(2, 2, 24);
    src.FillPattern();
    EXPECT_EQ(BltImage(dst.image(), src.image(), 2, 3, -1, -1, 0, 0), 1);
    // Byte takes an offset in bytes: column 2 at 3 bytes a pixel is byte 6, and two pixels fill
    // bytes 6 to 11. Bytes 5 and 12 are the neighbours that must stay 0.
    EXPECT_EQ(std::memcmp(dst.Byte(6, 3), src.Byte(0, 0), 6), 0);
    EXPECT_EQ(std::memcmp(dst.Byte(6, 4), src.Byte(0, 1), 6), 0);
    EXPECT_EQ(dst.Byte(5, 3)[0], 0);
    EXPECT_EQ(dst.Byte(12, 3)[0], 0);
}

TEST(BltImage, OneBitImagesCopyWholeBytes) {
    TestImage dst(32, 2, 1);
    TestImage src(32, 2, 1);
    src.FillPattern();
    // The width is divided by 8 and rounded down, so 7 pixels make 0 bytes and count as having no
    // columns, while 16 make 2.
    EXPECT_EQ(BltImage(dst.image(), src.image(), 0, 0, 7, -1, 0, 0), 0);
    EXPECT_EQ(BltImage(dst.image(), src.image(), 0, 0, 16, -1, 0, 0), 1);
    EXPECT_EQ(std::memcmp(dst.Byte(0, 0), src.Byte(0, 0), 2), 0);
    EXPECT_EQ(dst.Byte(2, 0)[0], 0);
    // 12 pixels copy 1 byte.
    TestImage narrow(32, 1, 1);
    // The destination start is also in bytes, so x = 8 writes byte 1, and the 4 pixels beyond the
    // first 8 are not copied.
    EXPECT_EQ(BltImage(narrow.image(), src.image(), 8, 0, 12, 1, 0, 0), 1);
    EXPECT_EQ(narrow.Byte(1, 0)[0], src.Byte(0, 0)[0]);
    EXPECT_EQ(narrow.Byte(2, 0)[0], 0);
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits and
// underscores.
struct EmptyCase {
    const char* name;
    int x, y, w, h, srcX, srcY;
    int result;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class BltImageEmptyTest : public testing::TestWithParam<EmptyCase> {};

// No columns is a refusal, no rows a success; neither writes.
TEST_P(BltImageEmptyTest, WritesNothing) {
    const EmptyCase& c = GetParam();
    TestImage dst(10, 10, 32);
    TestImage src(10, 10, 32);
    src.FillPattern();
    EXPECT_EQ(BltImage(dst.image(), src.image(), c.x, c.y, c.w, c.h, c.srcX, c.srcY), c.result);
    for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
}

// Columns decide first: "extreme_start" has neither columns nor rows left and gives 0, while
// "extreme_rows" keeps its columns and gives 1. The INT_MIN and INT_MAX cases use starts and sizes
// whose sums do not fit in an int, so the clipping must not depend on 32-bit sums.
INSTANTIATE_TEST_SUITE_P(
    Regions, BltImageEmptyTest,
    testing::Values(EmptyCase{"right_of_destination", 10, 0, -1, -1, 0, 0, 0},
                    EmptyCase{"below_destination", 0, 10, -1, -1, 0, 0, 1},
                    EmptyCase{"left_of_source", 0, 0, 4, 4, -4, 0, 0}, EmptyCase{"above_source", 0, 0, 4, 4, 0, -4, 1},
                    EmptyCase{"no_width", 0, 0, 0, 4, 0, 0, 0}, EmptyCase{"no_height", 0, 0, 4, 0, 0, 0, 1},
                    EmptyCase{"extreme_start", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0},
                    EmptyCase{"extreme_source", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0},
                    EmptyCase{"extreme_rows", 0, INT_MAX, -1, -1, 0, INT_MIN, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BltImage, RefusesNullAndDifferentDepths) {
    TestImage a(4, 4, 32);
    TestImage b(4, 4, 24);
    TestImage empty1, empty2;
    EXPECT_EQ(BltImage(nullptr, a.image(), 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(DIBltImage(a.handle(), nullptr, 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(DIBltImage(a.handle(), b.handle(), 0, 0, -1, -1, 0, 0), 0);
    // Two empty images are refused as well, although their depths do not differ.
    EXPECT_EQ(DIBltImage(empty1.handle(), empty2.handle(), 0, 0, -1, -1, 0, 0), 0);
}

TEST(BltImage, ColourTablesAreNotTouched) {
    TestImage dst(4, 4, 8);
    TestImage src(4, 4, 8);
    src.FillPattern();
    // The colour table follows the 40-byte BITMAPINFOHEADER. An 8-bit copy moves only the indices,
    // so they may show other colours in the destination.
    auto* srcTable = reinterpret_cast<uint8_t*>(src.image()->m_pInfo) + 40;
    std::memset(srcTable, 0x55, 16);
    EXPECT_EQ(DIBltImage(dst.handle(), src.handle(), 0, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(dst.Rows(), src.Rows());
    EXPECT_EQ(reinterpret_cast<uint8_t*>(dst.image()->m_pInfo)[40], 0);
}

}  // namespace
