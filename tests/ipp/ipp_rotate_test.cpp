/*
 * Checks the rotation of four-channel pictures and the bounding box that goes with it. A source
 * point (x, y) turned by an angle lands at (x cos + y sin, -x sin + y cos) plus the shift, with
 * pixel centres at whole coordinates. Tests that want the whole turned picture first ask for its
 * bound, then shift by the negated minimum corner so that it starts at the origin. Destination
 * pixels outside the turned picture keep what they held.
 */
#include "c4_buffer.h"

#include <ipp_rotate.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kSmooth = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// Takes the whole of both pictures as their regions; tests that need a different region call the
// library directly.
IppStatus Rotate(C4Buffer& src, C4Buffer& dst, double angle, double xShift, double yShift, int interpolation) {
    return ippiRotate_8u_C4R(src.Data(), src.Size(), src.step, src.Rect(), dst.Data(), dst.step, dst.Rect(), angle,
                             xShift, yShift, interpolation);
}

}  // namespace

TEST(IppGetRotateBound, CornersArePixelCentres) {
    double b[2][2];
    ASSERT_EQ(ippiGetRotateBound({0, 0, 5, 3}, b, 0.0, 0.0, 0.0), ippStsNoErr);
    EXPECT_DOUBLE_EQ(b[0][0], 0.0);
    EXPECT_DOUBLE_EQ(b[0][1], 0.0);
    // Five columns have centres 0 to 4, so the box is 4 wide and not 5. The first index picks the
    // minimum or maximum corner, the second x or y.
    EXPECT_DOUBLE_EQ(b[1][0], 4.0);
    EXPECT_DOUBLE_EQ(b[1][1], 2.0);
    ASSERT_EQ(ippiGetRotateBound({0, 0, 5, 3}, b, 90.0, 1.0, 0.0), ippStsNoErr);
    // At 90 degrees x becomes y + 1, from 1 to 3, and y becomes -x, from -4 to 0. A tolerance is
    // needed because the cosine of a quarter turn isn't exactly zero in floating point.
    EXPECT_NEAR(b[0][0], 1.0, 1e-12);
    EXPECT_NEAR(b[0][1], -4.0, 1e-12);
    EXPECT_NEAR(b[1][0], 3.0, 1e-12);
    EXPECT_NEAR(b[1][1], 0.0, 1e-12);
}

TEST(IppGetRotateBound, Statuses) {
    double b[2][2];
    EXPECT_EQ(ippiGetRotateBound({0, 0, 5, 3}, nullptr, 0, 0, 0), ippStsNullPtrErr);
    EXPECT_EQ(ippiGetRotateBound({0, 0, 0, 3}, b, 0, 0, 0), ippStsSizeErr);
    EXPECT_EQ(ippiGetRotateBound({0, 0, 5, 3}, b, std::numeric_limits<double>::quiet_NaN(), 0, 0), ippStsCoeffErr);
    EXPECT_EQ(ippiGetRotateBound({0, 0, 5, 3}, b, 0, std::numeric_limits<double>::infinity(), 0), ippStsCoeffErr);
}

TEST(IppRotate, NoTurnCopiesExactlyWithSmoothedEdges) {
    C4Buffer src(7, 4);
    // The values run from 1 to 184 and never reach 0, so an edge pixel blended towards zero would
    // differ from its source.
    src.FillWith([](int x, int y) { return 1 + x * 30 + y; });
    C4Buffer dst(7, 4);
    ASSERT_EQ(Rotate(src, dst, 0.0, 0.0, 0.0, kSmooth), ippStsNoErr);
    EXPECT_EQ(dst.bytes, src.bytes);
}

TEST(IppRotate, QuarterTurnMovesWholePixels) {
    C4Buffer src(3, 2);
    src.FillWith([](int x, int y) { return 10 * y + x + 1; });
    C4Buffer dst(2, 3);
    // Shifted by (0, w - 1) the turned picture lands on [0, 1] x [0, 2]: dst(X, Y) = src(2 - Y, X).
    ASSERT_EQ(Rotate(src, dst, 90.0, 0.0, 2.0, kSmooth), ippStsNoErr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(dst.At(x, y), src.At(2 - y, x)) << x << "," << y;
}

TEST(IppRotate, WritesOnlyPixelsThatMapIntoTheSource) {
    // A 3 x 3 picture 1..9 turned by 90 degrees without a shift: only row 0 receives 1 4 7.
    C4Buffer src(3, 3);
    src.FillWith([](int x, int y) { return 1 + x + 3 * y; });
    C4Buffer dst(3, 3, Grey(99));
    // Here y becomes -x, so source column 0 lands on row 0 while columns 1 and 2 land on rows -1
    // and -2, outside the destination.
    ASSERT_EQ(Rotate(src, dst, 90.0, 0.0, 0.0, IPPI_INTER_LINEAR), ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), Grey(1));
    EXPECT_EQ(dst.At(1, 0), Grey(4));
    EXPECT_EQ(dst.At(2, 0), Grey(7));
    for (int y = 1; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.At(x, y), Grey(99));
}

TEST(IppRotate, SmoothEdgeBlendsTheBorderAndKeepsTheInside) {
    C4Buffer src(20, 20, Grey(200));
    double b[2][2];
    ASSERT_EQ(ippiGetRotateBound(src.Rect(), b, 45.0, 0.0, 0.0), ippStsNoErr);
    C4Buffer dst(30, 30);
    // The turned square is 19 * 1.414 = 26.9 wide, so once shifted to the origin it fits the 30 x
    // 30 destination.
    ASSERT_EQ(Rotate(src, dst, 45.0, -b[0][0], -b[0][1], kSmooth), ippStsNoErr);
    // The square's centre lands near (13.4, 13.4), so this pixel is well inside, while (0, 0) is a
    // corner of the bounding box that the square doesn't touch.
    EXPECT_EQ(dst.At(14, 14), Grey(200));
    EXPECT_EQ(dst.At(0, 0), Grey(0));
    int partial = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int a = dst.At(x, y)[3];
            EXPECT_EQ(dst.At(x, y)[0], a);  // a blend with zero: colour and alpha alike
            // Adds 1 for each pixel strictly between background and full value; without edge
            // smoothing a uniform source would give none.
            partial += a > 0 && a < 200;
        }
    EXPECT_GT(partial, 20);
}

TEST(IppRotate, Statuses) {
    // The third picture is one pixel wide, so its centres span no width, which gets a rectangle
    // error below.
    C4Buffer src(4, 4), dst(4, 4), thin(1, 4);
    const IppiRect all = src.Rect();
    EXPECT_EQ(ippiRotate_8u_C4R(nullptr, src.Size(), src.step, all, dst.Data(), dst.step, all, 0, 0, 0, kSmooth),
              ippStsNullPtrErr);
    EXPECT_EQ(ippiRotate_8u_C4R(src.Data(), {4, 0}, src.step, all, dst.Data(), dst.step, all, 0, 0, 0, kSmooth),
              ippStsSizeErr);
    EXPECT_EQ(ippiRotate_8u_C4R(src.Data(), src.Size(), 0, all, dst.Data(), dst.step, all, 0, 0, 0, kSmooth),
              ippStsStepErr);
    // Linear with antialiasing is an invalid combination for rotation, while nearest neighbour is
    // a known mode that isn't supported; the statuses differ.
    EXPECT_EQ(Rotate(src, dst, 0, 0, 0, IPPI_INTER_LINEAR | IPPI_ANTIALIASING), ippStsInterpolationErr);
    EXPECT_EQ(Rotate(src, dst, 0, 0, 0, IPPI_INTER_NN), ippStsNotSupportedModeErr);
    EXPECT_EQ(Rotate(src, dst, std::numeric_limits<double>::quiet_NaN(), 0, 0, kSmooth), ippStsCoeffErr);
    EXPECT_EQ(ippiRotate_8u_C4R(src.Data(), src.Size(), src.step, {4, 4, 2, 2}, dst.Data(), dst.step, all, 0, 0, 0,
                                kSmooth),
              ippStsWrongIntersectROI);
    EXPECT_EQ(Rotate(thin, dst, 0, 0, 0, kSmooth), ippStsRectErr);
    // The arguments are valid, but the shift leaves no overlap between the turned picture and the
    // destination.
    EXPECT_EQ(Rotate(src, dst, 0, 50.0, 0, kSmooth), ippStsWrongIntersectQuad);
    EXPECT_EQ(Rotate(src, dst, 0, 1e270, 1000.0, kSmooth), ippStsWrongIntersectQuad);  // far away on both axes
}

TEST(IppRotate, TwoPixelPicturesHaveNoInsideToSample) {
    // Every pixel of a 2 x 2 picture lies on its edge: each is sampled with clamped taps.
    C4Buffer src(2, 2);
    src.FillWith([](int x, int y) { return 10 + 50 * x + 100 * y; });
    // For these angles only the status is checked; the exact pixels are compared for the unturned
    // picture at the end.
    for (double angle : {0.0, 30.0, 90.0, 200.0}) {
        C4Buffer dst(4, 4, Grey(7));
        double b[2][2];
        ASSERT_EQ(ippiGetRotateBound(src.Rect(), b, angle, 0.0, 0.0), ippStsNoErr);
        ASSERT_EQ(Rotate(src, dst, angle, -b[0][0], -b[0][1], kSmooth), ippStsNoErr) << angle;
    }
    C4Buffer dst(2, 2);
    ASSERT_EQ(Rotate(src, dst, 0.0, 0.0, 0.0, kSmooth), ippStsNoErr);
    EXPECT_EQ(dst.bytes, src.bytes);
}
