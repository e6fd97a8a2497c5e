/*
 * Checks the affine, affine-quad and perspective-quad warps on pictures of a few pixels whose
 * results can be worked out by hand. Destinations start out holding a known grey, so the tests see
 * both what was written and what was left alone. The helpers build numbered sources, forward the
 * affine arguments and supply corner quadrilaterals. Status tests reuse one destination through
 * many refused calls and then check that it is unchanged.
 */
#include "c4_buffer.h"

#include <ipp_warp.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default mode of the Affine helper. Tests that need hard edges pass IPPI_INTER_LINEAR alone.
constexpr int kSmooth = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// Pixel (x, y) of a w x h source holds 10 * y + x + 1 in every byte.
C4Buffer Numbered(int w, int h) {
    C4Buffer b(w, h);
    b.FillWith([](int x, int y) { return 10 * y + x + 1; });
    return b;
}

// The coefficients map source to destination, so {2, 0, 0} in the first row doubles the width. A
// null c is passed straight on, which the status test relies on.
IppStatus Affine(C4Buffer& src, C4Buffer& dst, const double c[2][3], int mode = kSmooth) {
    return ippiWarpAffine_8u_C4R(src.Data(), src.Size(), src.step, src.Rect(), dst.Data(), dst.step, dst.Rect(), c, mode);
}

// The quadrilateral of a w x h picture's corners, as the library passes it.
struct Corners {
    // Vertices run top left, top right, bottom right, bottom left. The order matters, because
    // vertex i of one quadrilateral is mapped to vertex i of the other.
    double q[4][2];
    Corners(double w, double h) : q{{0, 0}, {w, 0}, {w, h}, {0, h}} {}
};

}  // namespace

TEST(IppWarpAffine, WholePixelMapsCopyAndWriteNothingElse) {
    C4Buffer src = Numbered(3, 3);
    // Larger than the source on purpose: columns and rows 3 and 4 have no source pixel and must
    // keep their 99.
    C4Buffer same(5, 5, Grey(99));
    const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
    ASSERT_EQ(Affine(src, same, identity), ippStsNoErr);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(same.At(x, y), x < 3 && y < 3 ? src.At(x, y) : Grey(99)) << x << "," << y;

    // A quarter turn, x' = y, y' = 2 - x, and a shift one column right.
    C4Buffer turned(3, 3, Grey(99)), shifted(3, 3, Grey(99));
    // Going backwards, destination (x, y) reads source (2 - y, x). Destination (0, 0) therefore
    // takes source (2, 0), which holds 3.
    const double quarter[2][3] = {{0, 1, 0}, {-1, 0, 2}};
    // Destination column 0 would need source column -1, so it keeps the background.
    const double right[2][3] = {{1, 0, 1}, {0, 1, 0}};
    ASSERT_EQ(Affine(src, turned, quarter), ippStsNoErr);
    ASSERT_EQ(Affine(src, shifted, right), ippStsNoErr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(turned.At(x, y), src.At(2 - y, x));
            EXPECT_EQ(shifted.At(x, y), x == 0 ? Grey(99) : src.At(x - 1, y));
        }
}

TEST(IppWarpAffine, LinearSamplesAndSmoothEdges) {
    C4Buffer src(2, 2);
    src.FillWith([](int x, int y) { return 100 * x + 20 * y; });
    // Twice the size: every other pixel falls between two source pixels.
    const double twice[2][3] = {{2, 0, 0}, {0, 2, 0}};
    C4Buffer sharp(4, 4, Grey(7));
    ASSERT_EQ(Affine(src, sharp, twice, IPPI_INTER_LINEAR), ippStsNoErr);
    // Destination (1, 0) reads source (0.5, 0), halfway between 0 and 100. Pixel (1, 1) reads
    // (0.5, 0.5), the mean of 0, 100, 20 and 120, which is 60.
    EXPECT_EQ(sharp.At(1, 0), Grey(50));
    EXPECT_EQ(sharp.At(1, 1), Grey(60));
    EXPECT_EQ(sharp.At(2, 2), Grey(120));
    EXPECT_EQ(sharp.At(3, 0), Grey(7));  // past the last pixel centre: not written
    // With smooth edges: the last source pixel's square ends at x' = 3, half way across pixel 3.
    C4Buffer smooth(4, 4, Grey(0));
    ASSERT_EQ(Affine(src, smooth, twice), ippStsNoErr);
    EXPECT_EQ(smooth.At(2, 0), Grey(100));
    // Half of the source value 100 is mixed with half of the background 0. In the same way (2, 3)
    // lies half over the bottom edge, and 120 becomes 60.
    EXPECT_EQ(smooth.At(3, 0), Grey(50));
    EXPECT_EQ(smooth.At(2, 3), Grey(60));
}

TEST(IppWarpAffine, Statuses) {
    C4Buffer src = Numbered(3, 3), dst(3, 3, Grey(99));
    const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
    // The determinant is 1 * 4 - 2 * 2 = 0, so the map has no inverse.
    const double singular[2][3] = {{1, 2, 0}, {2, 4, 0}};
    const double notFinite[2][3] = {{1, 0, std::nan("")}, {0, 1, 0}};
    // Moves the picture 50 columns right, clear of the 3-column destination, although the
    // coefficients themselves are valid.
    const double away[2][3] = {{1, 0, 50}, {0, 1, 0}};
    EXPECT_EQ(ippiWarpAffine_8u_C4R(nullptr, src.Size(), src.step, src.Rect(), dst.Data(), dst.step, dst.Rect(), identity, kSmooth), ippStsNullPtrErr);
    EXPECT_EQ(Affine(src, dst, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippiWarpAffine_8u_C4R(src.Data(), {0, 3}, src.step, src.Rect(), dst.Data(), dst.step, dst.Rect(), identity, kSmooth), ippStsSizeErr);
    EXPECT_EQ(ippiWarpAffine_8u_C4R(src.Data(), src.Size(), src.step, src.Rect(), dst.Data(), 0, dst.Rect(), identity, kSmooth), ippStsStepErr);
    EXPECT_EQ(Affine(src, dst, identity, IPPI_INTER_LINEAR | IPPI_ANTIALIASING), ippStsInterpolationErr);
    // Two kinds of refusal are kept apart: a mode value that is not accepted at all, and nearest
    // neighbour, which is reported as not supported.
    EXPECT_EQ(Affine(src, dst, identity, 3), ippStsInterpolationErr);
    EXPECT_EQ(Affine(src, dst, identity, IPPI_INTER_NN), ippStsNotSupportedModeErr);
    EXPECT_EQ(Affine(src, dst, singular), ippStsCoeffErr);
    EXPECT_EQ(Affine(src, dst, notFinite), ippStsCoeffErr);
    // A source rectangle wholly outside the picture and one that only sticks out get different
    // statuses. {5, 0, 2, 2} starts past column 2, while {2, 0, 2, 3} covers column 2 and the
    // missing column 3.
    EXPECT_EQ(ippiWarpAffine_8u_C4R(src.Data(), src.Size(), src.step, {5, 0, 2, 2}, dst.Data(), dst.step, dst.Rect(), identity, kSmooth), ippStsWrongIntersectROI);
    EXPECT_EQ(ippiWarpAffine_8u_C4R(src.Data(), src.Size(), src.step, {2, 0, 2, 3}, dst.Data(), dst.step, dst.Rect(), identity, kSmooth), ippStsRectErr);
    EXPECT_EQ(Affine(src, dst, away), ippStsWrongIntersectQuad);
    // None of the refused calls above may have touched the destination.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.At(x, y), Grey(99));
}

TEST(IppWarpQuads, CornerToCornerIsACopy) {
    C4Buffer src = Numbered(3, 2);
    const Corners corners(3, 2);
    // Both functions have the same signature, so one loop can run them through the same arguments.
    for (auto warp : {ippiWarpAffineQuad_8u_C4R, ippiWarpPerspectiveQuad_8u_C4R}) {
        C4Buffer dst(3, 2, Grey(99));
        ASSERT_EQ(warp(src.Data(), src.Size(), src.step, src.Rect(), corners.q, dst.Data(), dst.step, dst.Rect(), corners.q, kSmooth), ippStsNoErr);
        EXPECT_EQ(dst.bytes, src.bytes);
    }
}

TEST(IppWarpQuads, PerspectiveMeetsEveryVertex) {
    // Columns of the source hold 10 * x; a symmetric trapezoid keeps the middle column in place.
    C4Buffer src(5, 5);
    src.FillWith([](int x, int) { return 10 * x; });
    // The corners are put at 4, not 5, so that they fall on the centres of the outermost pixels
    // and each vertex can be read as one exact pixel.
    const Corners from(4, 4);
    const double to[4][2] = {{0, 0}, {4, 0}, {3, 4}, {1, 4}};
    C4Buffer dst(5, 5, Grey(99));
    // Smooth edges are left out here, since they could blend the background 99 into the vertex
    // pixels.
    ASSERT_EQ(ippiWarpPerspectiveQuad_8u_C4R(src.Data(), src.Size(), src.step, src.Rect(), from.q, dst.Data(), dst.step, dst.Rect(), to, IPPI_INTER_LINEAR), ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), Grey(0));
    EXPECT_EQ(dst.At(4, 0), Grey(40));
    // The bottom edge shrinks to columns 1 to 3, so source column 0 lands on 1 and source column
    // 4, holding 40, lands on 3.
    EXPECT_EQ(dst.At(1, 4), Grey(0));
    EXPECT_EQ(dst.At(3, 4), Grey(40));
    for (int y = 0; y < 5; ++y) EXPECT_EQ(dst.At(2, y), Grey(20));
    EXPECT_EQ(dst.At(0, 4), Grey(99));  // outside the trapezoid
}

TEST(IppWarpQuads, Statuses) {
    C4Buffer src = Numbered(3, 3), dst(3, 3, Grey(99));
    const Corners corners(3, 3);
    // The first three vertices fix an affine map that sends the fourth corner to (0, 3), not (1,
    // 3).
    const double skewed[4][2] = {{0, 0}, {3, 0}, {3, 3}, {1, 3}};  // not the affine image of the fourth corner
    // The edge from (0, 0) to (3, 3) crosses the edge from (3, 0) to (0, 3).
    const double bowTie[4][2] = {{0, 0}, {3, 3}, {3, 0}, {0, 3}};
    // The first three vertices lie on one line, so no proper quadrilateral is left.
    const double flat[4][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 3}};
    const double outside[4][2] = {{10, 10}, {13, 10}, {13, 13}, {10, 13}};
    auto call = [&](auto warp, const double (*from)[2], const double (*to)[2]) {
        return warp(src.Data(), src.Size(), src.step, src.Rect(), from, dst.Data(), dst.step, dst.Rect(), to, kSmooth);
    };
    for (auto warp : {ippiWarpAffineQuad_8u_C4R, ippiWarpPerspectiveQuad_8u_C4R}) {
        EXPECT_EQ(call(warp, corners.q, nullptr), ippStsNullPtrErr);
        EXPECT_EQ(call(warp, nullptr, corners.q), ippStsNullPtrErr);
        EXPECT_EQ(call(warp, corners.q, bowTie), ippStsQuadErr);
        EXPECT_EQ(call(warp, flat, corners.q), ippStsQuadErr);
        EXPECT_EQ(call(warp, corners.q, outside), ippStsWrongIntersectQuad);
    }
    // This check has to come before the skewed calls below, which do write to dst.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.At(x, y), Grey(99));
    // The status reports a changed quadrilateral, yet the warp is still carried out with the
    // affine map. The centre pixel is thus a plain copy. The perspective warp can meet all four
    // vertices and returns no warning.
    EXPECT_EQ(call(ippiWarpAffineQuad_8u_C4R, corners.q, skewed), ippStsAffineQuadChanged);
    EXPECT_EQ(dst.At(1, 1), src.At(1, 1));
    EXPECT_EQ(call(ippiWarpPerspectiveQuad_8u_C4R, corners.q, skewed), ippStsNoErr);
}

TEST(IppWarpAffine, ExtremeScalesStayDefined) {
    C4Buffer src = Numbered(3, 3);
    // Shrunk to nothing: only the destination pixel at the origin meets the picture, half covered.
    C4Buffer tiny(3, 3, Grey(0));
    // The determinant is 1e-300, tiny but still a nonzero double, so the map must be accepted.
    const double shrink[2][3] = {{1e-150, 0, 0}, {0, 1e-150, 0}};
    EXPECT_EQ(Affine(src, tiny, shrink), ippStsNoErr);
    EXPECT_EQ(tiny.At(0, 0), Grey(1));
    EXPECT_EQ(tiny.At(1, 1), Grey(0));
    // Blown up: every destination pixel samples the source's first pixel.
    C4Buffer huge(3, 3, Grey(0));
    // The determinant 1e200 is still finite. Going backwards, x = 2 becomes 2e-100, which is
    // source pixel 0 for all practical purposes.
    const double grow[2][3] = {{1e100, 0, 0}, {0, 1e100, 0}};
    EXPECT_EQ(Affine(src, huge, grow), ippStsNoErr);
    EXPECT_EQ(huge.At(2, 2), src.At(0, 0));
    // A determinant beyond the double range has no usable inverse.
    const double overflow[2][3] = {{1e200, 0, 0}, {0, 1e200, 0}};
    EXPECT_EQ(Affine(src, huge, overflow), ippStsCoeffErr);
}
