// The warps' row spans and row forms against the per-pixel reference: every pixel of the
// destination worked out on its own, with no span and no vector, is what each level writes.
#include "c4_buffer.h"
#include "support/isa_levels.h"

#include <geometry/warp_pixel.h>
#include <geometry/warp_span.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace kxipp;
using test_support::ForScalarAndActiveIsa;
using test_support::IsaName;

namespace {

constexpr int kLinear = IPPI_INTER_LINEAR;
constexpr int kSmooth = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// A mapping as the primitives build it: the map from destination to source, and the source
// quadrilateral that clips it (null: none).
struct Mapping {
    std::string name;
    Map toSource;
    bool clipped = false;
    double clip[4][2] = {};
};

Mapping AffineMapping(std::string name, const double coeffs[2][3]) {
    Mapping m{std::move(name), {}};
    Map forward;
    AffineMap(coeffs, forward);
    if (!InvertAffine(forward, m.toSource)) ADD_FAILURE() << m.name << " has no inverse";
    return m;
}

// A source quadrilateral onto a destination one, in perspective or by the affine map of the first
// three corners, clipped to the source quadrilateral as the quad warps are.
Mapping QuadMapping(std::string name, const double from[4][2], const double to[4][2], bool perspective) {
    Mapping m{std::move(name), {}, true};
    for (int i = 0; i < 4; ++i) {
        m.clip[i][0] = from[i][0];
        m.clip[i][1] = from[i][1];
    }
    bool made;
    if (perspective) {
        made = PerspectiveFromQuads(to, m.clip, m.toSource);
    } else {
        Map forward;
        made = AffineFromTriangles(m.clip, to, forward) && InvertAffine(forward, m.toSource);
    }
    if (!made) ADD_FAILURE() << m.name << " has no map";
    return m;
}

// The source rectangle's corners onto a destination quadrilateral.
Mapping QuadMapping(std::string name, double w, double h, const double to[4][2], bool perspective) {
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    return QuadMapping(std::move(name), corners, to, perspective);
}

// The same where the destination quadrilateral is one the quad warps take (small destinations
// make some of them degenerate).
void AddQuadMapping(std::vector<Mapping>& all, std::string name, double w, double h, const double to[4][2],
                    bool perspective) {
    if (IsConvexQuad(to)) all.push_back(QuadMapping(std::move(name), w, h, to, perspective));
}

double Radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

// Turned by degrees about (cx, cy), scaled, then moved by (dx, dy).
Mapping Turned(double degrees, double scaleX, double scaleY, double cx, double cy, double dx, double dy) {
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const double coeffs[2][3] = {{c * scaleX, s * scaleX, cx + dx - (c * cx + s * cy) * scaleX},
                                 {-s * scaleY, c * scaleY, cy + dy - (-s * cx + c * cy) * scaleY}};
    return AffineMapping("turned " + std::to_string(degrees) + " x" + std::to_string(scaleX), coeffs);
}

// The mappings every source size is warped by, onto a destination of dw x dh.
std::vector<Mapping> Mappings(int w, int h, int dw, int dh, unsigned seed) {
    std::vector<Mapping> all;
    const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
    all.push_back(AffineMapping("identity", identity));
    // Shifts that leave positions on pixel centres, and a hair either side of them (fractions that
    // round to 0, to 1 and to 65534/65536 and above).
    for (const double shift : {3.0, -1.5 / 65536, 0.5 / 65536, 1.0 - 1.5 / 65536, 0.25}) {
        const double moved[2][3] = {{1, 0, shift}, {0, 1, -shift}};
        all.push_back(AffineMapping("shift " + std::to_string(shift), moved));
    }
    const double mirrored[2][3] = {{-1, 0, dw - 1.0}, {0, 1, 0.5}};
    all.push_back(AffineMapping("mirrored", mirrored));
    for (const double degrees : {90.0, 30.0, -17.0, 181.0, 270.0}) all.push_back(Turned(degrees, 1, 1, w / 2, h / 2, 2, 1));
    all.push_back(Turned(12.0, 2.7, 1.9, w / 2, h / 2, 0, 0));
    all.push_back(Turned(-40.0, 0.31, 0.45, 0, 0, 1, 2));
    all.push_back(Turned(5.0, 9.0, 0.08, 0, 0, 0, 0));
    // A sliver: the picture squeezed into less than a row.
    const double sliver[2][3] = {{1.7, 0.2, 0.3}, {0.01, 0.03, dh / 2.0}};
    all.push_back(AffineMapping("sliver", sliver));
    // Nearly singular.
    const double flat[2][3] = {{1, 1, 0}, {1, 1.0001, 0.5}};
    all.push_back(AffineMapping("nearly singular", flat));

    const double W = dw, H = dh;
    const double fitted[4][2] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    const double trapezoid[4][2] = {{1.5, 0.5}, {W - 1, 2}, {W * 0.8, H - 0.5}, {W * 0.25, H * 0.9}};
    const double centres[4][2] = {{1, 1}, {W - 2, 1}, {W - 2, H - 2}, {1, H - 2}};
    const double thin[4][2] = {{0.5, H / 2}, {W - 0.5, H / 2 - 0.2}, {W - 0.7, H / 2 + 0.3}, {0.2, H / 2 + 0.6}};
    const double horizon[4][2] = {{0, 0}, {W, 0}, {W * 0.52, H * 3}, {W * 0.48, H * 3}};
    const double triangle[4][2] = {{0, 0}, {W, 1}, {W / 2 + 0.01, H}, {W / 2, H}};
    // Sides that meet just past the quadrilateral: the map's horizon crosses the destination.
    const double vanishing[4][2] = {{0, 0}, {W, 0}, {W * 0.55, H * 0.5}, {W * 0.45, H * 0.5}};
    for (const bool perspective : {true, false}) {
        const char* kind = perspective ? "perspective " : "affine quad ";
        AddQuadMapping(all, std::string(kind) + "fitted", w, h, fitted, perspective);
        AddQuadMapping(all, std::string(kind) + "trapezoid", w, h, trapezoid, perspective);
        AddQuadMapping(all, std::string(kind) + "on centres", w, h, centres, perspective);
        AddQuadMapping(all, std::string(kind) + "thin", w, h, thin, perspective);
        AddQuadMapping(all, std::string(kind) + "to the horizon", w, h, horizon, perspective);
        AddQuadMapping(all, std::string(kind) + "nearly a triangle", w, h, triangle, perspective);
        AddQuadMapping(all, std::string(kind) + "vanishing", w, h, vanishing, perspective);
        // A clip inside the source, its edges off the pixel centres.
        const double inner[4][2] = {{w * 0.2 + 0.3, h * 0.1}, {w * 0.9, h * 0.2 + 0.4}, {w * 0.8 - 0.2, h * 0.9}, {w * 0.1, h * 0.7}};
        if (IsConvexQuad(inner)) all.push_back(QuadMapping(std::string(kind) + "inner clip", inner, fitted, perspective));
    }
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 6; ++i) {
        const double random[2][3] = {{1 + unit(gen), unit(gen), 3 * unit(gen)}, {unit(gen), 1 + unit(gen), 3 * unit(gen)}};
        if (std::fabs(random[0][0] * random[1][1] - random[0][1] * random[1][0]) < 0.05) continue;
        all.push_back(AffineMapping("random " + std::to_string(i), random));
        double quad[4][2];
        for (int k = 0; k < 4; ++k) {
            quad[k][0] = fitted[k][0] + W * 0.2 * unit(gen);
            quad[k][1] = fitted[k][1] + H * 0.2 * unit(gen);
        }
        AddQuadMapping(all, "random quad " + std::to_string(i), w, h, quad, true);
    }
    return all;
}

WarpJob JobOf(const Mapping& m, const C4Buffer& src, C4Buffer& dst, IppiRect dstRoi, int mode) {
    WarpJob job = NewWarpJob(src.bytes.data(), src.step, dst.Data(), dst.step, dstRoi, mode);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) job.toSource[r][c] = m.toSource[r][c];
    job.clip = m.clipped ? m.clip : nullptr;
    return job;
}

// The warp as the reference gives it: every pixel of dstRoi on its own, in plain C++.
IppStatus ReferenceWarp(const Mapping& m, const C4Buffer& src, C4Buffer& dst, IppiRect dstRoi, int mode) {
    WarpJob job = JobOf(m, src, dst, dstRoi, mode);
    job.area = {0, 0, src.width - 1, src.height - 1};
    if (src.width < 2 || src.height < 2) return ippStsRectErr;
    const WarpPlan plan(job);
    bool written = false;
    for (int y = std::max(dstRoi.y, 0); y < dstRoi.y + dstRoi.height; ++y)
        for (int x = std::max(dstRoi.x, 0); x < dstRoi.x + dstRoi.width; ++x)
            written |= WarpPixel<Isa::Scalar>(plan, x, y, dst.Data() + y * dst.step + 4 * x);
    return written ? ippStsNoErr : ippStsWrongIntersectQuad;
}

// Pictures: random bytes, and one of extremes (0 and 255 in stripes and a checkerboard) that
// drives the blends to their ends.
C4Buffer Picture(int w, int h, bool random, unsigned seed) {
    C4Buffer b(w, h, Grey(0), 12);
    std::mt19937 gen(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (random) {
                b.Set(x, y, {Ipp8u(gen()), Ipp8u(gen()), Ipp8u(gen()), Ipp8u(gen())});
            } else {
                const Ipp8u v = (x + y) % 2 ? 255 : 0;
                b.Set(x, y, {v, Ipp8u(x % 3 ? 255 : 0), Ipp8u(y * 40), Ipp8u(255 - v)});
            }
        }
    return b;
}

// The warp of every mapping at every level gives the reference's bytes and status.
void ExpectEveryLevelGivesTheReference(IppiSize source, IppiSize destination, IppiRect dstRoi, bool random) {
    const C4Buffer src = Picture(source.width, source.height, random, 1);
    const C4Buffer start = Picture(destination.width, destination.height, true, 2);
    for (const Mapping& m : Mappings(source.width, source.height, destination.width, destination.height, 3)) {
        for (const int mode : {kLinear, kSmooth}) {
            C4Buffer expected = start;
            const IppStatus expectedStatus = ReferenceWarp(m, src, expected, dstRoi, mode);
            ForScalarAndActiveIsa([&](Isa isa) {
                C4Buffer dst = start;
                WarpJob job = JobOf(m, src, dst, dstRoi, mode);
                const IppStatus status = RunWarp(job, src.Size(), src.Rect(), ippStsNoErr);
                const std::string what = m.name + (mode == kSmooth ? " smooth " : " ") + IsaName(isa) + " " +
                                         std::to_string(source.width) + "x" + std::to_string(source.height) +
                                         " onto " + std::to_string(destination.width) + "x" +
                                         std::to_string(destination.height);
                EXPECT_EQ(status, expectedStatus) << what;
                EXPECT_TRUE(dst.bytes == expected.bytes) << what;
            });
        }
    }
}

}  // namespace

TEST(WarpRows, EveryLevelGivesTheReferenceOnAwkwardSizes) {
    // One pixel, narrower than a vector, odd sizes, long rows and tall columns; destinations that
    // end inside a vector.
    const IppiSize sizes[][2] = {{{1, 1}, {3, 3}},   {{2, 2}, {5, 4}},     {{3, 2}, {9, 7}},   {{7, 5}, {13, 11}},
                                 {{17, 9}, {37, 23}}, {{33, 31}, {41, 45}}, {{64, 3}, {70, 9}}, {{5, 40}, {11, 47}}};
    for (const auto& size : sizes) {
        for (const bool random : {true, false}) {
            ExpectEveryLevelGivesTheReference(size[0], size[1], {0, 0, size[1].width, size[1].height}, random);
        }
    }
}

TEST(WarpRows, EveryLevelGivesTheReferenceInPartOfTheDestination) {
    // A region that starts and ends inside a vector, and one that starts left of the image.
    ExpectEveryLevelGivesTheReference({23, 19}, {40, 30}, {3, 2, 29, 25}, true);
    ExpectEveryLevelGivesTheReference({23, 19}, {40, 30}, {-5, -3, 30, 20}, true);
}

TEST(WarpRows, EveryLevelGivesTheReferenceOnALargeFrame) {
    // A 3840 x 2160 source turned and put in perspective, checked on a band of 40 rows across the
    // whole destination width, so that the check stays quick.
    const C4Buffer src = Picture(3840, 2160, true, 4);
    const C4Buffer start = Picture(3840, 2160, true, 5);
    const double quad[4][2] = {{120, 90}, {3720, 30}, {3000, 2100}, {900, 1950}};
    const std::vector<Mapping> mappings = {Turned(30.0, 1, 1, 1920, 1080, 0, 0),
                                           QuadMapping("perspective", 3840, 2160, quad, true),
                                           QuadMapping("affine quad", 3840, 2160, quad, false)};
    const IppiRect band{0, 1000, 3840, 40};
    for (const Mapping& m : mappings) {
        C4Buffer expected = start;
        const IppStatus expectedStatus = ReferenceWarp(m, src, expected, band, kSmooth);
        ForScalarAndActiveIsa([&](Isa isa) {
            C4Buffer dst = start;
            WarpJob job = JobOf(m, src, dst, band, kSmooth);
            EXPECT_EQ(RunWarp(job, src.Size(), src.Rect(), ippStsNoErr), expectedStatus) << m.name << " " << IsaName(isa);
            EXPECT_TRUE(dst.bytes == expected.bytes) << m.name << " " << IsaName(isa);
        });
    }
}

TEST(WarpRows, SpansHoldEveryPixelTheReferenceWrites) {
    // Beyond the mappings above, maps whose terms are huge or tiny, where rounding is at its worst.
    const C4Buffer src = Picture(9, 7, true, 6);
    C4Buffer dst = Picture(60, 50, true, 7);
    std::vector<Mapping> mappings = Mappings(9, 7, 60, 50, 8);
    for (const double scale : {1e-9, 1e-3, 1e3, 1e9, 1e150}) {
        const double coeffs[2][3] = {{scale, 0.3 * scale, 1}, {-0.2 * scale, scale, 2}};
        mappings.push_back(AffineMapping("scaled " + std::to_string(scale), coeffs));
    }
    const double far[2][3] = {{1, 0, 1e8}, {0, 1, -1e8}};
    mappings.push_back(AffineMapping("far", far));
    const IppiRect roi{0, 0, 60, 50};
    for (const Mapping& m : mappings) {
        for (const int mode : {kLinear, kSmooth}) {
            WarpJob job = JobOf(m, src, dst, roi, mode);
            job.area = {0, 0, src.width - 1, src.height - 1};
            const WarpPlan plan(job);
            for (int y = 0; y < roi.height; ++y) {
                const WarpSpan span = RowSpan(plan, y, 0, roi.width);
                for (int x = 0; x < roi.width; ++x) {
                    if (x >= span.begin && x < span.end) continue;
                    Ipp8u scratch[4] = {1, 2, 3, 4};
                    EXPECT_FALSE(WarpPixel<Isa::Scalar>(plan, x, y, scratch)) << m.name << " at " << x << "," << y;
                }
            }
        }
    }
}
