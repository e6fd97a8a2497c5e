/*
 * Checks a bilinear resize that maps the first and last pixels of the source onto those of the
 * destination. Each test sizes the destination beforehand, calls ResizeBiLiner and compares pixels
 * addressed from the top. Small cases have results worked out by hand, a noise image is compared
 * with the formula in double precision, and the rest cover one-pixel sizes, other depths and an
 * empty source.
 */
#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace geometry_test;

namespace {

// The values are chosen so that means have fractions, which lets the results tell truncation from
// rounding.
std::unique_ptr<DibImage> Corners2x2() {
    auto src = MakeImage(2, 2);
    SetPixel(*src, 0, 0, {0, 10, 200, 255});
    SetPixel(*src, 1, 0, {100, 20, 100, 255});
    SetPixel(*src, 0, 1, {50, 31, 0, 0});
    SetPixel(*src, 1, 1, {255, 40, 1, 0});
    return src;
}

// The corners are aligned; the middle of a 2 x 2 source is the truncated mean, and the last
// row and column take the source's last row and column exactly.
TEST(ResizeBiLinerTest, AlignsCornersAndWritesTheEdges) {
    auto src = Corners2x2();
    auto dst = MakeImage(3, 3);
    ResizeBiLiner(*dst, *src);
    EXPECT_EQ(PixelAt(*dst, 0, 0), PixelAt(*src, 0, 0));
    // Blue is (0 + 100 + 50 + 255) / 4 = 101.25, giving 101; alpha is 510 / 4 = 127.5, giving 127
    // where rounding would give 128.
    EXPECT_EQ(PixelAt(*dst, 1, 1), (Bgra{101, 25, 75, 127}));
    EXPECT_EQ(PixelAt(*dst, 1, 0), (Bgra{50, 15, 150, 255}));
    EXPECT_EQ(PixelAt(*dst, 2, 0), PixelAt(*src, 1, 0));
    EXPECT_EQ(PixelAt(*dst, 2, 1), (Bgra{177, 30, 50, 127}));
    EXPECT_EQ(PixelAt(*dst, 0, 2), PixelAt(*src, 0, 1));
    EXPECT_EQ(PixelAt(*dst, 1, 2), (Bgra{152, 35, 0, 0}));
    EXPECT_EQ(PixelAt(*dst, 2, 2), PixelAt(*src, 1, 1));
}

// The exact edges against a larger source: the last destination row is the last source row
// resampled along it, the last column likewise.
TEST(ResizeBiLinerTest, ExactEdgeRowsOfALargerSource) {
    auto src = MakeGradient(9, 7);
    auto dst = MakeImage(5, 4);
    ResizeBiLiner(*dst, *src);
    // The step is (9 - 1) / (5 - 1) = 2 across and (7 - 1) / (4 - 1) = 2 down, so the positions
    // are whole and the pixels must be exact copies.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(PixelAt(*dst, c, 3), PixelAt(*src, 2 * c, 6)) << c;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(PixelAt(*dst, 4, r), PixelAt(*src, 8, 2 * r)) << r;
}

// Every pixel against the formula evaluated directly, to larger and smaller sizes.
TEST(ResizeBiLinerTest, MatchesTheFormulaAtEveryPixel) {
    auto src = MakeNoise(13, 9);
    const int sW = 13, sH = 9;
    for (const auto& [dW, dH] : {std::pair{29, 17}, {5, 4}, {13, 9}}) {
        auto dst = MakeImage(dW, dH);
        ResizeBiLiner(*dst, *src);
        for (int r = 0; r < dH; ++r) {
            const double y = double(r * (sH - 1)) / (dH - 1);
            // Integer division gives the lower neighbour. On the last row the upper one would lie
            // outside and is clamped; its weight is 0 there: with 9 rows going to 17, row 16 gives
            // 16 * 8 / 16 = 8 exactly.
            const int iy = r * (sH - 1) / (dH - 1), iy1 = std::min(iy + 1, sH - 1);
            const double fy = y - iy;
            for (int c = 0; c < dW; ++c) {
                const double x = double(c * (sW - 1)) / (dW - 1);
                const int ix = c * (sW - 1) / (dW - 1), ix1 = std::min(ix + 1, sW - 1);
                const double fx = x - ix;
                Bgra expected;
                // The blend is cut to int only once, after both directions are combined;
                // truncating each row first could give a lower result.
                for (int ch = 0; ch < 4; ++ch)
                    expected[ch] = uint8_t(int((1 - fy) * ((1 - fx) * PixelAt(*src, ix, iy)[ch] + fx * PixelAt(*src, ix1, iy)[ch]) +
                                               fy * ((1 - fx) * PixelAt(*src, ix, iy1)[ch] + fx * PixelAt(*src, ix1, iy1)[ch])));
                ASSERT_EQ(PixelAt(*dst, c, r), expected) << dW << "x" << dH << " at " << c << "," << r;
            }
        }
    }
}

TEST(ResizeBiLinerTest, OnePixelSourcesAndTooSmallDestinations) {
    // With one source column there is nothing to blend across, so each destination column repeats
    // it. Down, the step is 3 / 6 = 0.5, which puts row 2 on source row 1.
    auto column = MakeTagged(1, 4);
    auto dst = MakeImage(3, 7);
    ResizeBiLiner(*dst, *column);
    EXPECT_EQ(PixelAt(*dst, 2, 0), Tag(0, 0));
    EXPECT_EQ(PixelAt(*dst, 0, 6), Tag(0, 3));
    EXPECT_EQ(PixelAt(*dst, 1, 2), Tag(0, 1));

    // A destination one pixel wide has no span to divide by (width - 1 is 0), and its pixel is
    // expected to stay as created.
    auto single = MakeImage(1, 5);
    ResizeBiLiner(*single, *Corners2x2());
    EXPECT_EQ(PixelAt(*single, 0, 0), (Bgra{0, 0, 0, 0}));
}

TEST(ResizeBiLinerTest, WritesNothingIntoOtherDepthsOrItself) {
    auto dst24 = MakeImage(3, 3, 24);
    ResizeBiLiner(*dst24, *Corners2x2());
    EXPECT_EQ(dst24->m_pBits[0], 0);
    auto dst = MakeImage(3, 3);
    ResizeBiLiner(*dst, *MakeImage(2, 2, 8));
    EXPECT_EQ(PixelAt(*dst, 0, 0), (Bgra{0, 0, 0, 0}));
    DibImage empty;
    ResizeBiLiner(*dst, empty);

    auto image = MakeGradient(6, 4);
    ResizeBiLiner(*image, *image);
    EXPECT_TRUE(SamePixels(*image, *MakeGradient(6, 4)));
}

}  // namespace
