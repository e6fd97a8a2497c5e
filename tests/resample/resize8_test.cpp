// The 8-bit kernels: rounded index tables and bilinear bytes.
#include <rastrelle/resample.h>

#include "resample/buffers.h"
#include "resample/reference.h"

#include <gtest/gtest.h>

#include <vector>

namespace resample_test {
namespace {

// One top-down row of the given bytes, resized by DIB_ResizeNear8 to width columns.
std::vector<int> NearRow(const std::vector<uint8_t>& row, int regionWidth, int width) {
    // regionWidth may be less than the row's length; the bytes beyond it then reveal a read past
    // the region.
    Buffer src = Buffer::Plane(static_cast<int>(row.size()), 1);
    src.bytes = row;
    Buffer dst = Buffer::Plane(width, 1);
    IMG_PARAM d = dst.Param(0, 0, width, 1);
    EXPECT_EQ(DIB_ResizeNear8(src.Param(0, 0, regionWidth, 1), d), 1);
    return std::vector<int>(dst.bytes.begin(), dst.bytes.end());
}

TEST(Near8, TablesRoundToTheNearestColumn) {
    // Column 0 is (0 + 1) / 2 = 0, and the last column always takes the region's last sample, 13.
    EXPECT_EQ(NearRow({10, 11, 12, 13}, 4, 2), (std::vector<int>{10, 13}));
    // The indices are (2c + 2) / 4, that is 0, 1, 1, and then the last sample.
    EXPECT_EQ(NearRow({10, 11}, 2, 4), (std::vector<int>{10, 11, 11, 11}));
    EXPECT_EQ(NearRow({10, 11, 12}, 3, 3), (std::vector<int>{10, 11, 12}));
    // Large enlargements round up to one past the region; the tables keep to its last column.
    EXPECT_EQ(NearRow({7, 9, 99}, 2, 8), (std::vector<int>{7, 7, 9, 9, 9, 9, 9, 9}));
    // One destination pixel: the region's last sample.
    EXPECT_EQ(NearRow({1, 2, 3}, 3, 1), (std::vector<int>{3}));
}

TEST(Near8, RowsTopDownFromTheRegionsFirstRow) {
    Buffer src = Buffer::Plane(3, 16);
    // Only column 1 is filled, so a region read from the wrong column would yield zeros.
    for (int y = 0; y < 16; ++y) src.Row(y)[1] = static_cast<uint8_t>(y);
    Buffer dst = Buffer::Plane(1, 4, 200);
    IMG_PARAM d = dst.Param(0, 0, 1, 4);
    ASSERT_EQ(DIB_ResizeNear8(src.Param(1, 10, 1, 4), d), 1);
    EXPECT_EQ(dst.bytes, (std::vector<uint8_t>{10, 11, 12, 13}));
    // An upscale whose last rounded row would leave the region.
    d = dst.Param(0, 0, 1, 4);
    // Row 2 rounds to (2 + 2) / 4 = 1, one past the single source row. Image row 15 exists and
    // holds 15, so a missing limit would show.
    ASSERT_EQ(DIB_ResizeNear8(src.Param(1, 14, 1, 1), d), 1);
    EXPECT_EQ(dst.bytes, (std::vector<uint8_t>{14, 14, 14, 14}));
}

TEST(Near8, MatchesTheModelWithRegions) {
    Buffer src = Buffer::Plane(23, 17);
    FillPattern(src, 11);
    for (int dstW : {1, 5, 19, 64}) {
        Buffer dst = Buffer::Plane(70, 40);
        FillPattern(dst, 12);
        // Copied after the pattern is laid down, so the bytes around the region are compared too.
        // Widths 1 and 5 shrink the 9 columns; 19 and 64 enlarge them.
        Buffer expected = dst;
        IMG_PARAM d = dst.Param(3, 2, dstW, 37);
        ASSERT_EQ(ImageResize8(src.Param(2, 3, 9, 13), d, INTERP_NEAREST), 1);
        ref::Near8(src.Param(2, 3, 9, 13), expected.Param(3, 2, dstW, 37));
        EXPECT_EQ(dst.bytes, expected.bytes) << dstW;
    }
}

TEST(BiLiner8, OneRowOfTwoBytesToFourByTwo) {
    Buffer src = Buffer::Bitmap(2, 1, 8);
    src.Row(0)[1] = 255;
    Buffer dst = Buffer::Bitmap(4, 2, 8);
    IMG_PARAM d = dst.Param();
    ASSERT_EQ(DIB_ResizeBiLiner8(src.Param(), d), 1);
    // The step is 4096 / 3 = 1365: 255 * 1365 / 4096 truncates to 84 and 255 * 2730 / 4096 to 169.
    // The last column is a copy.
    EXPECT_EQ(std::vector<int>(dst.Row(0), dst.Row(0) + 4), (std::vector<int>{0, 84, 169, 255}));
    EXPECT_EQ(std::vector<int>(dst.Row(1), dst.Row(1) + 4), (std::vector<int>{0, 0, 0, 255}));
}

TEST(Resize8, Refusals) {
    Buffer src = Buffer::Plane(8, 8, 1);
    Buffer dst = Buffer::Plane(8, 8, 99);
    const IMG_PARAM s = src.Param(0, 0, 8, 8);
    IMG_PARAM oneWide = dst.Param(0, 0, 1, 4);
    // Bilinear needs at least two destination columns, whereas DIB_ResizeNear8 accepts one.
    EXPECT_EQ(DIB_ResizeBiLiner8(s, oneWide), 0);
    IMG_PARAM d = dst.Param(0, 0, 4, 4);
    EXPECT_EQ(ImageResize8(s, d, INTERP_CONVOLVE), 0);
    EXPECT_EQ(ImageResize8(s, d, static_cast<IMAGE_INTERPOLATION>(-1)), 0);
    IMG_PARAM nullSrc = s;
    nullSrc.pBits = nullptr;
    IMG_PARAM empty = dst.Param(0, 0, 0, 4);
    IMG_PARAM negative = dst.Param(0, -1, 4, 4);
    for (auto kernel : {DIB_ResizeNear8, DIB_ResizeBiLiner8}) {
        EXPECT_EQ(kernel(nullSrc, d), 0);
        EXPECT_EQ(kernel(src.Param(0, 0, 8, 0), d), 0);
        EXPECT_EQ(kernel(src.Param(-2, 0, 4, 4), d), 0);
        EXPECT_EQ(kernel(s, empty), 0);
        EXPECT_EQ(kernel(s, negative), 0);
    }
    // A single check at the end covers all the calls above, since each was given this buffer.
    EXPECT_EQ(dst.bytes, std::vector<uint8_t>(64, 99));
}

}  // namespace
}  // namespace resample_test
