/*
 * Tests the two primitives that copy an image into a larger one and fill the frame around it,
 * either from the nearest edge pixel or with a constant. The 2 x 2 source holds a different value
 * in each pixel, so the expected tables show where each destination pixel came from. Destinations
 * in the pixel tests start at 99, which no table contains, so a skipped pixel is noticed. Both
 * primitives share one table of statuses.
 */
#include "c4_buffer.h"

#include <ipp_border_copy.h>

#include <gtest/gtest.h>

namespace {

// Pixel (x, y) of a 2 x 2 source holds 10 * y + x in every byte.
C4Buffer Source() {
    C4Buffer b(2, 2);
    b.FillWith([](int x, int y) { return 10 * y + x; });
    return b;
}

// The same value in two forms, an array to pass and a Pixel to compare with; change them together.
constexpr Ipp8u kValue[4] = {1, 2, 3, 4};
const Pixel kV{1, 2, 3, 4};

}  // namespace

TEST(IppCopyReplicateBorder, EdgePixelsFillTheBorder) {
    C4Buffer src = Source();
    C4Buffer dst(5, 4, Grey(99));
    // The last two arguments are the rows above and the columns to the left. The other borders
    // follow from the sizes: 5 - 2 - 2 = 1 column on the right and 4 - 2 - 1 = 1 row below.
    ASSERT_EQ(ippiCopyReplicateBorder_8u_C4R(src.Data(), src.step, src.Size(), dst.Data(), dst.step, dst.Size(), 1, 2),
              ippStsNoErr);
    const int expected[4][5] = {{0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {10, 10, 10, 11, 11}, {10, 10, 10, 11, 11}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.At(x, y), Grey(expected[y][x])) << x << "," << y;
}

TEST(IppCopyConstBorder, TheValueFillsTheBorder) {
    C4Buffer src = Source();
    C4Buffer dst(4, 4, Grey(99));
    ASSERT_EQ(
        ippiCopyConstBorder_8u_C4R(src.Data(), src.step, src.Size(), dst.Data(), dst.step, dst.Size(), 1, 1, kValue),
        ippStsNoErr);
    const Pixel expected[4][4] = {
        {kV, kV, kV, kV}, {kV, Grey(0), Grey(1), kV}, {kV, Grey(10), Grey(11), kV}, {kV, kV, kV, kV}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), expected[y][x]) << x << "," << y;
}

TEST(IppBorderCopies, Statuses) {
    C4Buffer src = Source();
    C4Buffer dst(4, 4);
    struct Case {
        const Ipp8u* src;
        int srcStep;
        IppiSize srcSize;
        Ipp8u* dst;
        int dstStep;
        IppiSize dstSize;
        int top, left;
        IppStatus expected;
    };
    // Each failing row spoils one argument of a valid call. A left border of 3 plus 2 source
    // columns needs 5 where there are 4, hence a size error; 2 and 2 fit exactly, leaving nothing
    // right or below, and succeed.
    const Case cases[] = {
        {nullptr, src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 1, 1, ippStsNullPtrErr},
        {src.Data(), src.step, {2, 2}, nullptr, dst.step, {4, 4}, 1, 1, ippStsNullPtrErr},
        {src.Data(), src.step, {0, 2}, dst.Data(), dst.step, {4, 4}, 1, 1, ippStsSizeErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, -1}, 1, 1, ippStsSizeErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, -1, 1, ippStsSizeErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 1, -1, ippStsSizeErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 1, 3, ippStsSizeErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 3, 1, ippStsSizeErr},
        {src.Data(), 0, {2, 2}, dst.Data(), dst.step, {4, 4}, 1, 1, ippStsStepErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), -dst.step, {4, 4}, 1, 1, ippStsStepErr},
        {src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 2, 2, ippStsNoErr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ippiCopyReplicateBorder_8u_C4R(c.src, c.srcStep, c.srcSize, c.dst, c.dstStep, c.dstSize, c.top, c.left),
            c.expected);
        EXPECT_EQ(
            ippiCopyConstBorder_8u_C4R(c.src, c.srcStep, c.srcSize, c.dst, c.dstStep, c.dstSize, c.top, c.left, kValue),
            c.expected);
    }
    // Only the constant form takes a value, so its null check stands outside the shared table.
    EXPECT_EQ(ippiCopyConstBorder_8u_C4R(src.Data(), src.step, {2, 2}, dst.Data(), dst.step, {4, 4}, 1, 1, nullptr),
              ippStsNullPtrErr);
}
