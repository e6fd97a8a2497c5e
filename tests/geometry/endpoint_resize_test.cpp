#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"

#include <gtest/gtest.h>

using namespace geometry_test;

namespace {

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
    for (int c = 0; c < 5; ++c) EXPECT_EQ(PixelAt(*dst, c, 3), PixelAt(*src, 2 * c, 6)) << c;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(PixelAt(*dst, 4, r), PixelAt(*src, 8, 2 * r)) << r;
}

TEST(ResizeBiLinerTest, OnePixelSourcesAndTooSmallDestinations) {
    auto column = MakeTagged(1, 4);
    auto dst = MakeImage(3, 7);
    ResizeBiLiner(*dst, *column);
    EXPECT_EQ(PixelAt(*dst, 2, 0), Tag(0, 0));
    EXPECT_EQ(PixelAt(*dst, 0, 6), Tag(0, 3));
    EXPECT_EQ(PixelAt(*dst, 1, 2), Tag(0, 1));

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
