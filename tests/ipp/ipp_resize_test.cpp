/*
 * Checks the resize functions: the work buffer size query, the rectangle a source maps to, and the
 * resampling itself. Coordinates follow one rule throughout: a destination pixel belongs to the
 * result when its centre lies inside the scaled and shifted source rectangle. Expected pixels are
 * worked out by hand for single rows, while uniform and identity cases show that weights add up
 * without drift. The remaining tests cover the status for each bad argument and factors small
 * enough to strain the arithmetic.
 */
#include "c4_buffer.h"

#include <ipp_resize.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kLinearAA = IPPI_INTER_LINEAR | IPPI_ANTIALIASING;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Tests fill this by brace initialisation, so the order of the fields matters. Giving just the two
// factors means no shift and antialiased linear interpolation.
struct Resize {
    double xFactor, yFactor;
    double xShift = 0.0, yShift = 0.0;
    int interpolation = kLinearAA;
};

// Uses the whole source picture as the source region. The destination pointer stays at the
// buffer's origin, and the destination region is counted from there, so a region at (3, 4) isn't
// added to the pointer by the caller.
IppStatus ResizeC4(C4Buffer& src, C4Buffer& dst, IppiRect dstRoi, const Resize& r) {
    Ipp8u buffer[64];
    return ippiResizeSqrPixel_8u_C4R(src.Data(), src.Size(), src.step, src.Rect(), dst.Data(), dst.step, dstRoi,
                                     r.xFactor, r.yFactor, r.xShift, r.yShift, r.interpolation, buffer);
}

// One row of grey values resized along x only.
std::vector<int> ResizeRow(const std::vector<int>& values, int outWidth, double factor, int interpolation) {
    C4Buffer src(static_cast<int>(values.size()), 1);
    src.FillWith([&](int x, int) { return values[x]; });
    C4Buffer dst(outWidth, 1);
    // The height stays 1 with a y factor of 1, so only the weights along x affect the result.
    EXPECT_EQ(ResizeC4(src, dst, dst.Rect(), {factor, 1.0, 0.0, 0.0, interpolation}), ippStsNoErr);
    std::vector<int> out;
    // The pixels are expected to be grey, so the first channel stands for the others.
    for (int x = 0; x < outWidth; ++x) out.push_back(dst.At(x, 0)[0]);
    return out;
}

}  // namespace

TEST(IppResizeGetBufSize, Statuses) {
    const IppiRect roi{0, 0, 8, 8};
    int size = 0;
    EXPECT_EQ(ippiResizeGetBufSize(roi, roi, 4, kLinearAA, &size), ippStsNoErr);
    EXPECT_GT(size, 0);
    EXPECT_EQ(ippiResizeGetBufSize(roi, roi, 4, kLinearAA, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 0, 8}, roi, 4, kLinearAA, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufSize(roi, {0, 0, 8, -1}, 4, kLinearAA, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufSize(roi, roi, 2, kLinearAA, &size), ippStsNumChannelsErr);
    // An unrecognised mode and the recognised but unsupported cubic mode below have different
    // statuses.
    EXPECT_EQ(ippiResizeGetBufSize(roi, roi, 4, 3, &size), ippStsInterpolationErr);
    EXPECT_EQ(ippiResizeGetBufSize(roi, roi, 4, IPPI_INTER_CUBIC, &size), ippStsNotSupportedModeErr);
}

TEST(IppGetResizeRect, PixelCentreRule) {
    struct Case {
        IppiRect src;
        double xFactor, yFactor, xShift, yShift;
        IppiRect expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 6}, 1.0, 1.0, 0.0, 0.0, {0, 0, 10, 6}},
        {{0, 0, 7, 7}, 2.0, 2.0, 0.0, 0.0, {0, 0, 14, 14}},   // square pixels: 7 doubled is 14
        {{0, 0, 3840, 2160}, 1.0 / 3, 1.0 / 3, 0.0, 0.0, {0, 0, 1280, 720}},
        {{0, 0, 10, 10}, 0.25, 0.25, 0.0, 0.0, {0, 0, 2, 2}},  // 2.5 rounds by the centre at 2.5: out
        {{2, 0, 4, 4}, 1.0, 1.0, 3.0, -1.0, {5, -1, 4, 4}},
    };
    for (const Case& c : cases) {
        IppiRect r{};
        ASSERT_EQ(ippiGetResizeRect(c.src, &r, c.xFactor, c.yFactor, c.xShift, c.yShift, IPPI_INTER_LINEAR), ippStsNoErr);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST(IppGetResizeRect, Statuses) {
    const IppiRect src{0, 0, 10, 10};
    IppiRect r{};
    EXPECT_EQ(ippiGetResizeRect(src, nullptr, 1, 1, 0, 0, IPPI_INTER_LINEAR), ippStsNullPtrErr);
    EXPECT_EQ(ippiGetResizeRect({0, 0, 0, 10}, &r, 1, 1, 0, 0, IPPI_INTER_LINEAR), ippStsSizeErr);
    // The comparison with zero alone wouldn't catch NaN or infinity, so both are tried, on each
    // axis separately.
    for (double bad : {0.0, -1.0, kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(ippiGetResizeRect(src, &r, bad, 1, 0, 0, IPPI_INTER_LINEAR), ippStsResizeFactorErr) << bad;
        EXPECT_EQ(ippiGetResizeRect(src, &r, 1, bad, 0, 0, IPPI_INTER_LINEAR), ippStsResizeFactorErr) << bad;
    }
    // The factor is finite and positive, but 10 * 1e300 is a width no int can hold.
    EXPECT_EQ(ippiGetResizeRect(src, &r, 1e300, 1, 0, 0, IPPI_INTER_LINEAR), ippStsSizeErr);
    // The result is 0.1 wide and ends before the first pixel centre at 0.5, so no pixel is
    // covered.
    EXPECT_EQ(ippiGetResizeRect(src, &r, 0.01, 1, 0, 0, IPPI_INTER_LINEAR), ippStsNoOperation);
}

TEST(IppResizeSqrPixel, LinearEnlargementReplicatesTheEdges) {
    // The four centres map to source positions -0.25, 0.25, 0.75 and 1.25. The outer two lie
    // beyond the end pixels and take their values; the inner two blend to 25 and 75. Antialiasing
    // changes nothing when enlarging, as the next line shows.
    EXPECT_EQ(ResizeRow({0, 100}, 4, 2.0, kLinearAA), (std::vector<int>{0, 25, 75, 100}));
    EXPECT_EQ(ResizeRow({0, 100}, 4, 2.0, IPPI_INTER_LINEAR), (std::vector<int>{0, 25, 75, 100}));
}

TEST(IppResizeSqrPixel, AntialiasingWidensTheKernelWhenReducing) {
    // Factor 1/3: the tent spans 5 source pixels with weights 1 2 3 2 1 (ninths).
    EXPECT_EQ(ResizeRow({0, 0, 0, 90, 90, 90, 0, 0, 0}, 3, 1.0 / 3, kLinearAA), (std::vector<int>{10, 70, 10}));
    // Without antialiasing a reduction samples two neighbours only: centres 1, 4, 7.
    EXPECT_EQ(ResizeRow({0, 0, 0, 90, 90, 90, 0, 0, 0}, 3, 1.0 / 3, IPPI_INTER_LINEAR), (std::vector<int>{0, 90, 0}));
}

TEST(IppResizeSqrPixel, UniformSourceGivesAUniformResult) {
    // Four different channel values reveal mixed-up channels, and 254 leaves little room for
    // weights that add up to too much.
    const Pixel colour{17, 130, 254, 201};
    const int sizes[][2] = {{37, 23}, {3840 / 20, 2160 / 20}, {5, 3}, {1, 1}, {101, 7}};
    const double factors[] = {1.0 / 3, 0.37, 1.0, 2.5, 3.0, 0.05};
    for (const auto& size : sizes) {
        for (double f : factors) {
            C4Buffer src(size[0], size[1], colour);
            IppiRect rect{};
            // A non-negative status is enough, because small pictures with small factors have an
            // empty result, which isn't an error.
            ASSERT_GE(ippiGetResizeRect(src.Rect(), &rect, f, f, 0, 0, IPPI_INTER_LINEAR), ippStsNoErr);
            // A 1 x 1 source at 0.37 covers no pixel centre, so there is no output to check.
            if (rect.width <= 0 || rect.height <= 0) continue;
            C4Buffer dst(rect.width, rect.height);
            ASSERT_EQ(ResizeC4(src, dst, dst.Rect(), {f, f}), ippStsNoErr) << size[0] << "x" << size[1] << " " << f;
            for (int y = 0; y < dst.height; ++y)
                for (int x = 0; x < dst.width; ++x) ASSERT_EQ(dst.At(x, y), colour) << f << " at " << x << "," << y;
        }
    }
}

TEST(IppResizeSqrPixel, IdentityCopiesExactly) {
    C4Buffer src(19, 5);
    src.FillWith([](int x, int y) { return (x * 37 + y * 11) % 256; });
    C4Buffer dst(19, 5);
    ASSERT_EQ(ResizeC4(src, dst, dst.Rect(), {1.0, 1.0}), ippStsNoErr);
    EXPECT_EQ(dst.bytes, src.bytes);
}

TEST(IppResizeSqrPixel, WritesOnlyTheDestinationRegionItMapsTo) {
    C4Buffer src(4, 2, Grey(200));
    C4Buffer dst(12, 10, Grey(9));
    // 4 x 2 scaled by 2 and shifted to (3, 4) covers [3, 11) x [4, 8); the region is narrower.
    ASSERT_EQ(ResizeC4(src, dst, {3, 4, 6, 4}, {2.0, 2.0, 3.0, 4.0}), ippStsNoErr);
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            // Columns 9 and 10 are covered by the enlarged picture but lie outside the region, so
            // they must keep their 9.
            const bool inside = x >= 3 && x < 9 && y >= 4 && y < 8;
            EXPECT_EQ(dst.At(x, y), Grey(inside ? 200 : 9)) << x << "," << y;
        }
}

TEST(IppResizeSqrPixel, Statuses) {
    C4Buffer src(4, 4), dst(4, 4);
    Ipp8u buffer[64];
    // The one factor applies to both axes and the shift to x only, so each call below can spoil a
    // single argument.
    auto run = [&](const Ipp8u* s, IppiSize size, IppiRect srcRoi, IppiRect dstRoi, double f, double shift,
                   int interpolation, Ipp8u* buf) {
        return ippiResizeSqrPixel_8u_C4R(s, size, src.step, srcRoi, dst.Data(), dst.step, dstRoi, f, f, shift, 0.0,
                                         interpolation, buf);
    };
    const IppiRect all = src.Rect();
    EXPECT_EQ(run(nullptr, src.Size(), all, all, 1, 0, kLinearAA, buffer), ippStsNullPtrErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 1, 0, kLinearAA, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(run(src.Data(), {0, 4}, all, all, 1, 0, kLinearAA, buffer), ippStsSizeErr);
    EXPECT_EQ(run(src.Data(), src.Size(), {0, 0, 4, 0}, all, 1, 0, kLinearAA, buffer), ippStsSizeErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, {0, 0, -4, 4}, 1, 0, kLinearAA, buffer), ippStsSizeErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 0, 0, kLinearAA, buffer), ippStsResizeFactorErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, kNaN, 0, kLinearAA, buffer), ippStsResizeFactorErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 1, kNaN, kLinearAA, buffer), ippStsBadArgErr);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 1, 0, 3, buffer), ippStsInterpolationErr);
    // The source region starts at column 4 of a picture with columns 0 to 3, so the two share no
    // pixel.
    EXPECT_EQ(run(src.Data(), src.Size(), {4, 0, 4, 4}, all, 1, 0, kLinearAA, buffer), ippStsWrongIntersectROI);
    // A shift of 100 carries the picture past the 4-pixel-wide destination.
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 1, 100.0, kLinearAA, buffer), ippStsWrongIntersectROI);
    EXPECT_EQ(run(src.Data(), src.Size(), all, all, 1, 0, IPPI_INTER_NN | IPPI_ANTIALIASING, buffer),
              ippStsNotSupportedModeErr);
}

TEST(IppResizeSqrPixel, ExtremeReductionStaysExact) {
    // Tiny factors leave one destination pixel whose kernel spans far beyond the whole source.
    for (double factor : {1e-9, 1e-16}) {
        C4Buffer src(9, 5, {40, 80, 120, 160});
        C4Buffer dst(3, 3, Grey(1));
        // The shift of 0.5 puts the tiny picture's left and top edges right on the centre of pixel
        // (0, 0), so that pixel and no other is covered.
        ASSERT_EQ(ResizeC4(src, dst, dst.Rect(), {factor, factor, 0.5, 0.5}), ippStsNoErr) << factor;
        EXPECT_EQ(dst.At(0, 0), (Pixel{40, 80, 120, 160}));
        EXPECT_EQ(dst.At(1, 0), Grey(1));
        EXPECT_EQ(dst.At(0, 1), Grey(1));
    }
    C4Buffer src(9, 5), dst(3, 3);
    // Nine times this factor vanishes when added to 0.5. The mapped picture has no width left, so
    // it covers no centre.
    EXPECT_EQ(ResizeC4(src, dst, dst.Rect(), {4.9e-324, 4.9e-324, 0.5, 0.5}), ippStsWrongIntersectROI);
}
