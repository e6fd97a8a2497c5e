/*
 * Tests the plain copy and the mirror of 4-channel images. The numbered source has a different
 * value in each pixel, so each expected number names the place it came from. Pixels with four
 * unequal bytes check separately that channels keep their order, which grey pixels cannot show.
 */
#include "c4_buffer.h"

#include <ipp_copy.h>
#include <ipp_mirror.h>

#include <gtest/gtest.h>

namespace {

// Pixel (x, y) of a 3 x 2 source holds 10 * y + x in every byte.
C4Buffer Numbered() {
    C4Buffer b(3, 2);
    b.FillWith([](int x, int y) { return 10 * y + x; });
    return b;
}

}  // namespace

TEST(IppCopy, CopiesAllFourBytesOfTheRegion) {
    C4Buffer src = Numbered();
    src.Set(1, 1, {1, 2, 3, 4});
    // Padding of 20 makes this step 32 against the source's 20, so each image must be walked with
    // its own step.
    C4Buffer dst(3, 2, Grey(99), 20);
    ASSERT_EQ(ippiCopy_8u_C4R(src.Data(), src.step, dst.Data(), dst.step, {2, 2}), ippStsNoErr);
    EXPECT_EQ(dst.At(1, 1), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(dst.At(0, 1), Grey(10));
    // The region is only 2 x 2, so the third column must keep its 99.
    EXPECT_EQ(dst.At(2, 0), Grey(99));
}

TEST(IppCopy, Statuses) {
    C4Buffer b(2, 2);
    EXPECT_EQ(ippiCopy_8u_C4R(nullptr, b.step, b.Data(), b.step, b.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiCopy_8u_C4R(b.Data(), b.step, nullptr, b.step, b.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiCopy_8u_C4R(b.Data(), b.step, b.Data(), b.step, {0, 2}), ippStsSizeErr);
    EXPECT_EQ(ippiCopy_8u_C4R(b.Data(), b.step, b.Data(), b.step, {2, -1}), ippStsSizeErr);
}

TEST(IppMirror, EachAxis) {
    struct Case {
        IppiAxis axis;
        int expected[2][3];  // rows of 10 * y + x read back
    };
    // The axis is the line the image is flipped about: horizontal swaps the rows, vertical
    // reverses each row, and both does the two together.
    const Case cases[] = {
        {ippAxsHorizontal, {{10, 11, 12}, {0, 1, 2}}},
        {ippAxsVertical, {{2, 1, 0}, {12, 11, 10}}},
        {ippAxsBoth, {{12, 11, 10}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        C4Buffer src = Numbered();
        C4Buffer dst(3, 2);
        ASSERT_EQ(ippiMirror_8u_C4R(src.Data(), src.step, dst.Data(), dst.step, src.Size(), c.axis), ippStsNoErr);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.At(x, y), Grey(c.expected[y][x])) << c.axis << " " << x << "," << y;
    }
}

TEST(IppMirror, KeepsTheChannelOrderOfEachPixel) {
    C4Buffer src(2, 1);
    src.Set(0, 0, {1, 2, 3, 4});
    C4Buffer dst(2, 1);
    ASSERT_EQ(ippiMirror_8u_C4R(src.Data(), src.step, dst.Data(), dst.step, src.Size(), ippAxsVertical), ippStsNoErr);
    // Reversing the row byte by byte instead of pixel by pixel would leave {4, 3, 2, 1} here.
    EXPECT_EQ(dst.At(1, 0), (Pixel{1, 2, 3, 4}));
}

TEST(IppMirror, Statuses) {
    C4Buffer a(2, 2), b(2, 2);
    EXPECT_EQ(ippiMirror_8u_C4R(nullptr, a.step, b.Data(), b.step, a.Size(), ippAxsBoth), ippStsNullPtrErr);
    EXPECT_EQ(ippiMirror_8u_C4R(a.Data(), a.step, b.Data(), b.step, {0, 0}, ippAxsBoth), ippStsSizeErr);
    // Pointers, steps and size are valid here, so the status can only come from the axis.
    EXPECT_EQ(ippiMirror_8u_C4R(a.Data(), a.step, b.Data(), b.step, a.Size(), static_cast<IppiAxis>(3)),
              ippStsMirrorFlipErr);
}
