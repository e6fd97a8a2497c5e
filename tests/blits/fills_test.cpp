#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using blits_test::TestImage;

constexpr uint32_t kColour = 0x80FF4020u;

// Whether every pixel inside [left, right) x [top, bottom) holds the colour and every other
// pixel is still 0.
testing::AssertionResult FilledExactly(const TestImage& image, int left, int top, int right, int bottom) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            const uint32_t want = inside ? kColour : 0;
            if (image.Get32(x, y) != want) return testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

TEST(FillColor32, FillsEveryPixelOfA32BitImage) {
    TestImage image(7, 5, 32);
    EXPECT_EQ(DIFillColor32(image.handle(), kColour), 1);
    EXPECT_TRUE(FilledExactly(image, 0, 0, 7, 5));
    // The spare bytes after the rows stay as they were.
    EXPECT_EQ(DIGetBits(image.handle())[DIGetDataSize(image.handle())], 0);
}

TEST(FillColor32, ImageWithoutPixelsGivesOne) {
    TestImage noWidth(0, 3, 32);
    TestImage noHeight(3, 0, 32);
    EXPECT_EQ(DIFillColor32(noWidth.handle(), kColour), 1);
    EXPECT_EQ(DIFillColor32(noHeight.handle(), kColour), 1);
}

struct FillCase {
    int x, y, w, h;
    int result;
    int left, top, right, bottom;  // what is filled
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "rectangle (" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ")";
}

class FillColor32ExTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillColor32ExTest, FillsTheRectangleCutToTheImage) {
    const FillCase& c = GetParam();
    TestImage image(20, 10, 32);
    EXPECT_EQ(DIFillColor32Ex(image.handle(), kColour, c.x, c.y, c.w, c.h), c.result);
    EXPECT_TRUE(FilledExactly(image, c.left, c.top, c.right, c.bottom));
}

INSTANTIATE_TEST_SUITE_P(Rectangles, FillColor32ExTest,
                         testing::Values(FillCase{0, 0, -1, -1, 1, 0, 0, 20, 10},    // whole image
                                         FillCase{2, 3, 4, 5, 1, 2, 3, 6, 8},        // inside
                                         FillCase{-5, -5, 10, 10, 1, 0, 0, 5, 5},    // top-left corner
                                         FillCase{15, 8, 10, 10, 1, 15, 8, 20, 10},  // past right and bottom
                                         FillCase{-10, 0, 10, 4, 1, 0, 0, 0, 0},     // ends at the left edge
                                         FillCase{0, -4, 3, 4, 1, 0, 0, 0, 0},       // ends at the top edge
                                         FillCase{-10, 0, 5, 4, 0, 0, 0, 0, 0},      // ends before the left edge
                                         FillCase{0, -10, 3, 4, 0, 0, 0, 0, 0},      // ends before the top edge
                                         FillCase{20, 0, 1, 1, 0, 0, 0, 0, 0},       // starts at the right edge
                                         FillCase{0, 10, 1, 1, 0, 0, 0, 0, 0},       // starts at the bottom edge
                                         FillCase{3, 3, 0, 2, 1, 0, 0, 0, 0},        // no width
                                         FillCase{3, 3, -2, 2, 1, 0, 0, 0, 0},       // negative width: nothing, but 1
                                         FillCase{4, 2, -1, 1, 1, 4, 2, 20, 3},      // -1 reaches the right edge
                                         FillCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0, 0},
                                         FillCase{-1, -1, INT_MAX, INT_MAX, 1, 0, 0, 20, 10},
                                         FillCase{INT_MAX, 0, INT_MAX, 1, 0, 0, 0, 0, 0}));

// Runs of several hundred pixels take another store path than short ones.
TEST(FillColor32Ex, LongRowsAndWholeImages) {
    TestImage image(700, 3, 32);
    EXPECT_EQ(DIFillColor32Ex(image.handle(), kColour, 1, 1, 698, 2), 1);
    EXPECT_TRUE(FilledExactly(image, 1, 1, 699, 3));
    EXPECT_EQ(DIFillColor32(image.handle(), kColour), 1);
    EXPECT_TRUE(FilledExactly(image, 0, 0, 700, 3));
    EXPECT_EQ(DIGetBits(image.handle())[DIGetDataSize(image.handle())], 0);
}

TEST(Fills, RefuseNullEmptyAndOtherDepths) {
    TestImage image24(4, 4, 24);
    TestImage empty;
    EXPECT_EQ(DIFillColor32(nullptr, kColour), 0);
    EXPECT_EQ(DIFillColor32(image24.handle(), kColour), 0);
    EXPECT_EQ(DIFillColor32(empty.handle(), kColour), 0);
    EXPECT_EQ(DIFillColor32Ex(nullptr, kColour, 0, 0, -1, -1), 0);
    EXPECT_EQ(DIFillColor32Ex(image24.handle(), kColour, 0, 0, -1, -1), 0);
    EXPECT_EQ(DIFillColor32Ex(empty.handle(), kColour, -1, -1, 1, 1), 0);
    for (uint8_t byte : image24.Rows()) ASSERT_EQ(byte, 0);
}

}  // namespace
