#include <rastrelle/geometry.h>

#include "geometry/image_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry_test;

namespace {

TRANSFORM_POINTS Quad(tagPOINT lt, tagPOINT rt, tagPOINT rb, tagPOINT lb) { return {lt, rt, rb, lb}; }

// Blue ten times the column, green ten times the row.
std::unique_ptr<DibImage> Ramps(int width, int height) {
    auto image = MakeImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, {uint8_t(10 * x), uint8_t(10 * y), 77, 200});
    return image;
}

// The whole 10 x 10 source onto the destination's own square: columns map onto columns, rows
// onto r * 8 / 9 (the bottom edge reaches row 8), and positions that are whole in exact
// arithmetic can come out just below it through the law of cosines.
TEST(WarpTest, WholeSourceOntoTheSameSquare) {
    auto src = Ramps(10, 10);
    auto dst = MakeImage(10, 10);
    TRANSFORM_POINTS q = Quad({0, 0}, {9, 0}, {9, 9}, {0, 9});
    ASSERT_EQ(ImageTransformBiLiner(dst.get(), src.get(), q, 0, 0, -1, -1), 1);
    EXPECT_EQ(PixelAt(*dst, 3, 1)[0], 29);
    for (int c = 0; c < 10; ++c) EXPECT_NEAR(PixelAt(*dst, c, 0)[0], 10 * c, 1) << c;
    EXPECT_EQ(PixelAt(*dst, 0, 9)[1], 80);
    EXPECT_EQ(PixelAt(*dst, 0, 0), (Bgra{0, 0, 77, 200}));
}

TEST(WarpTest, RegionOntoAnInnerSquare) {
    auto src = Ramps(10, 10);
    auto dst = MakeImage(10, 10);
    TRANSFORM_POINTS q = Quad({2, 2}, {7, 2}, {7, 7}, {2, 7});
    ASSERT_EQ(ImageTransformBiLiner(dst.get(), src.get(), q, 0, 0, 6, 6), 1);
    EXPECT_EQ(PixelAt(*dst, 2, 2), (Bgra{0, 0, 77, 200}));
    EXPECT_EQ(PixelAt(*dst, 7, 7), (Bgra{50, 50, 77, 200}));
    // Outside the quadrilateral the source beyond the region shows, and beyond the source the
    // outside colour.
    EXPECT_EQ(PixelAt(*dst, 0, 0), kTransparentWhite);
    EXPECT_EQ(PixelAt(*dst, 8, 4)[0], 60);
}

TEST(WarpTest, DegenerateQuadrilateralAndRefusals) {
    auto src = Ramps(10, 10);
    auto dst = MakeTagged(6, 6);
    TRANSFORM_POINTS point = Quad({3, 3}, {3, 3}, {3, 3}, {3, 3});
    EXPECT_EQ(ImageTransformBiLiner(dst.get(), src.get(), point, 0, 0, -1, -1), 1);
    EXPECT_TRUE(SamePixels(*dst, *MakeTagged(6, 6)));

    TRANSFORM_POINTS q = Quad({0, 0}, {5, 0}, {5, 5}, {0, 5});
    EXPECT_EQ(ImageTransformBiLiner(dst.get(), src.get(), q, -1, 0, -1, -1), 0);
    EXPECT_EQ(ImageTransformBiLiner(dst.get(), src.get(), q, 0, -1, -1, -1), 0);
    EXPECT_EQ(ImageTransformBiLiner(nullptr, src.get(), q, 0, 0, -1, -1), 0);
    EXPECT_EQ(ImageTransformBiLiner(dst.get(), nullptr, q, 0, 0, -1, -1), 0);
    // Only 32-bit pixels are addressed.
    EXPECT_EQ(ImageTransformBiLiner(MakeImage(6, 6, 24).get(), src.get(), q, 0, 0, -1, -1), 0);
    EXPECT_EQ(ImageTransformBiLiner(dst.get(), MakeImage(6, 6, 8).get(), q, 0, 0, -1, -1), 0);
    DibImage empty;
    EXPECT_EQ(ImageTransformBiLiner(&empty, src.get(), q, 0, 0, -1, -1), 1);
    EXPECT_TRUE(SamePixels(*dst, *MakeTagged(6, 6)));
}

// A skewed quadrilateral against the mapping computed with the exported distances, pixel by
// pixel, on a source with smooth and with patternless pixels.
TEST(WarpTest, MatchesTheStepByStepComputation) {
    const TRANSFORM_POINTS q = Quad({3, 1}, {27, 4}, {25, 24}, {1, 20});
    const int srcX = 2, srcY = 1, w = 18, h = 17;
    const double avgW = (Distance(3, 1, 27, 4) + Distance(25, 24, 1, 20)) / 2;
    const double avgH = (Distance(1, 20, 3, 1) + Distance(27, 4, 25, 24)) / 2;
    const int hEff = h < 17 ? h : 17 - 1;
    for (const auto& src : {MakeGradient(23, 17), MakeNoise(23, 17)}) {
        auto dst = MakeImage(31, 26);
        TRANSFORM_POINTS points = q;
        ASSERT_EQ(ImageTransformBiLiner(dst.get(), src.get(), points, srcX, srcY, w, h), 1);
        auto at = [&](int x, int y) { return x < 0 || x >= 23 || y < 0 || y >= 17 ? kTransparentWhite : PixelAt(*src, x, y); };
        for (int r = 0; r < 26; ++r) {
            for (int c = 0; c < 31; ++c) {
                const double dTop = Distance(c, r, 3, 1, 27, 4), dRight = Distance(c, r, 27, 4, 25, 24);
                const double dBottom = Distance(c, r, 25, 24, 1, 20);
                double dLeft = Distance(c, r, 1, 20, 3, 1), top = dTop;
                if (dRight > avgW + 0.0001) dLeft = -dLeft;
                if (dBottom > avgH + 0.0001) top = -top;
                const double u = dLeft * ((w - 1) / avgW) + srcX, v = top * ((hEff - 1) / avgH) + srcY;
                const int iu = u >= 0 ? int(u) : int(u + 100.0) - 100, iv = v >= 0 ? int(v) : int(v + 100.0) - 100;
                const double fu = u - iu, fv = v - iv;
                Bgra expected;
                for (int ch = 0; ch < 4; ++ch) {
                    const double upper = (1 - fu) * at(iu, iv)[ch] + fu * at(iu + 1, iv)[ch];
                    const double lower = (1 - fu) * at(iu, iv + 1)[ch] + fu * at(iu + 1, iv + 1)[ch];
                    expected[ch] = uint8_t(int((1 - fv) * upper + fv * lower));
                }
                ASSERT_EQ(PixelAt(*dst, c, r), expected) << c << "," << r;
            }
        }
    }
}

TEST(WarpTest, FarPositionsStayOutside) {
    auto src = Ramps(10, 10);
    auto dst = MakeImage(4, 4);
    // A small quadrilateral with irrational edge lengths and a huge region make every position
    // far beyond the source, with fractions left.
    TRANSFORM_POINTS q = Quad({0, 0}, {2, 1}, {2, 3}, {0, 2});
    for (const int origin : {1000000000, 2000000000}) {
        ASSERT_EQ(ImageTransformBiLiner(dst.get(), src.get(), q, origin, origin, 2000000000, 2000000000), 1);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(PixelAt(*dst, c, r), kTransparentWhite) << c << "," << r;
    }
}

TEST(WarpTest, SameImageAsDestinationAndSource) {
    auto image = MakeGradient(12, 9);
    auto expected = MakeImage(12, 9);
    TRANSFORM_POINTS q = Quad({1, 0}, {11, 2}, {10, 8}, {0, 7});
    ASSERT_EQ(ImageTransformBiLiner(expected.get(), Copy(*image).get(), q, 0, 0, -1, -1), 1);
    ASSERT_EQ(ImageTransformBiLiner(image.get(), image.get(), q, 0, 0, -1, -1), 1);
    EXPECT_TRUE(SamePixels(*image, *expected));
}

}  // namespace
