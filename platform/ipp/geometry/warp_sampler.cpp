#include "geometry/warp_sampler.h"

#include "core/forms.h"
#include "core/interpolation.h"
#include "core/roi.h"
#include "geometry/bilinear_pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kxipp {

namespace {

constexpr int kFractionBits = 16;  // sample positions in 1/65536 of a pixel
constexpr int64_t kOne = int64_t{1} << kFractionBits;
constexpr double kReach = 2.0;     // how far outside the area a position can still touch it

// Position in 1/65536 of a pixel, rounded half away from zero (v within a few pixels of the source
// area), and the weight of the right (or lower) neighbour.
int64_t Fixed(double v) {
    const double scaled = v * static_cast<double>(kOne);
    return static_cast<int64_t>(scaled + (scaled < 0.0 ? -0.5 : 0.5));
}
int NeighbourWeight(int64_t position) {
    constexpr int drop = kFractionBits - kBilinearWeightBits;
    return static_cast<int>(((position & (kOne - 1)) + (1 << (drop - 1))) >> drop);
}

void Sample(const WarpJob& job, int64_t px, int64_t py, Ipp8u out[4]) {
    const WarpArea& a = job.area;
    px = std::clamp(px, int64_t{a.x0} << kFractionBits, int64_t{a.x1} << kFractionBits);
    py = std::clamp(py, int64_t{a.y0} << kFractionBits, int64_t{a.y1} << kFractionBits);
    const int ix = static_cast<int>(px >> kFractionBits);
    const int iy = static_cast<int>(py >> kFractionBits);
    const Ipp8u* p0 = RowAt(job.src, job.srcStep, iy) + 4 * static_cast<std::ptrdiff_t>(ix);
    const Ipp8u* p1 = RowAt(job.src, job.srcStep, std::min(iy + 1, a.y1)) + 4 * static_cast<std::ptrdiff_t>(ix);
    BilinearScalar(p0, p1, ix < a.x1 ? 4 : 0, NeighbourWeight(px), NeighbourWeight(py), out);
}

// The same where the right and lower neighbours lie inside the area.
template <Isa isa>
void SampleInside(const WarpJob& job, int64_t px, int64_t py, Ipp8u out[4]) {
    const Ipp8u* p0 = RowAt(job.src, job.srcStep, static_cast<int>(py >> kFractionBits)) +
                      4 * static_cast<std::ptrdiff_t>(px >> kFractionBits);
    BilinearInside<isa>(p0, p0 + job.srcStep, NeighbourWeight(px), NeighbourWeight(py), out);
}

// Twice the distance of a source coordinate inside the pixel squares of [lo, hi], in source pixels.
double TwiceInside(double v, int lo, int hi) { return 2.0 * std::min(v - lo, hi - v) + 1.0; }

constexpr double kClipTolerance = 1e-6;  // source pixels
constexpr double kMaxMargin = 4294967296.0;  // source pixels

double SquaredLength(double a, double b) { return a * a + b * b; }

// What one run works out once: the clip's edge lines, and for an affine map its gradients.
struct WarpPlan {
    const WarpJob& job;
    bool affine;
    double gx, gy;  // change of the source position per destination pixel along each axis
    EdgeLines clip;
    // Positions (1/65536) at which an affine map's pixel is a plain sample of four inside taps.
    int64_t innerX0 = 1, innerX1 = 0, innerY0 = 1, innerY1 = 0;

    explicit WarpPlan(const WarpJob& j) : job(j), affine(j.toSource[2][0] == 0.0 && j.toSource[2][1] == 0.0) {
        const Map& m = j.toSource;
        gx = std::hypot(m[0][0], m[0][1]);
        gy = std::hypot(m[1][0], m[1][1]);
        if (j.clip) EdgeLinesOf(j.clip, clip);
        if (!affine) return;
        // Full coverage needs the centre 0.5 (g - 1) source pixels inside the rectangle of centres.
        // Capped (an area is narrower than kMaxMargin pixels), so the position stays representable.
        const auto margin = [&](double g) {
            return j.smooth ? Fixed(std::clamp(0.5 * (g - 1.0), 0.0, kMaxMargin)) + 1 : 0;
        };
        const WarpArea& a = j.area;
        innerX0 = (int64_t{a.x0} << kFractionBits) + margin(gx);
        innerX1 = (int64_t{a.x1} << kFractionBits) - std::max<int64_t>(margin(gx), 1);
        innerY0 = (int64_t{a.y0} << kFractionBits) + margin(gy);
        innerY1 = (int64_t{a.y1} << kFractionBits) - std::max<int64_t>(margin(gy), 1);
    }

    bool Inner(int64_t px, int64_t py) const { return px >= innerX0 && px <= innerX1 && py >= innerY0 && py <= innerY1; }

    // Where destination (x, y) comes from; false when nowhere near the source area.
    bool Source(int x, int y, double& sx, double& sy) const {
        const Map& m = job.toSource;
        if (affine) {
            sx = m[0][0] * x + m[0][1] * y + m[0][2];
            sy = m[1][0] * x + m[1][1] * y + m[1][2];
        } else if (!MapPoint(m, x, y, sx, sy)) {
            return false;
        }
        const WarpArea& a = job.area;
        return sx >= a.x0 - kReach && sx <= a.x1 + kReach && sy >= a.y0 - kReach && sy <= a.y1 + kReach;
    }

    bool InsideClip(double sx, double sy) const {
        if (!job.clip) return true;
        for (const double* line : clip) {
            if (line[0] * sx + line[1] * sy + line[2] < -kClipTolerance) return false;
        }
        return true;
    }

    // The squared gradients at destination (x, y), source (sx, sy).
    void SquaredGradients(double x, double y, double sx, double sy, double& outX, double& outY) const {
        if (affine) {
            outX = gx * gx;
            outY = gy * gy;
            return;
        }
        const Map& m = job.toSource;
        const double w = m[2][0] * x + m[2][1] * y + m[2][2];
        outX = SquaredLength(m[0][0] - m[2][0] * sx, m[0][1] - m[2][1] * sx) / (w * w);
        outY = SquaredLength(m[1][0] - m[2][0] * sy, m[1][1] - m[2][1] * sy) / (w * w);
    }
};

// How much of the destination pixel at (x, y), whose centre maps to (sx, sy), the source area
// covers, in 1/65536: with smoothing estimated as 0.5 + the distance of the centre inside the
// area's pixel squares; otherwise all when the centre maps into the rectangle of centres.
int64_t Coverage(const WarpPlan& plan, double x, double y, double sx, double sy) {
    const WarpArea& a = plan.job.area;
    if (!plan.job.smooth) return sx >= a.x0 && sx <= a.x1 && sy >= a.y0 && sy <= a.y1 ? kOne : 0;
    double gx2, gy2;
    plan.SquaredGradients(x, y, sx, sy, gx2, gy2);
    const double ex = TwiceInside(sx, a.x0, a.x1), ey = TwiceInside(sy, a.y0, a.y1);
    // Half a destination pixel or more inside: all covered.
    if (ex > 0.0 && ey > 0.0 && ex * ex >= gx2 && ey * ey >= gy2) return kOne;
    const double share = 0.5 + std::min(ex / (2.0 * std::sqrt(gx2)), ey / (2.0 * std::sqrt(gy2)));
    if (!(share > 0.0)) return 0;
    return share >= 1.0 ? kOne : Fixed(share);
}

// The pixel at (x, y); false when it was not written.
template <Isa isa>
bool WarpPixel(const WarpPlan& plan, int x, int y, Ipp8u* pixel) {
    const WarpJob& job = plan.job;
    double sx, sy;
    if (!plan.Source(x, y, sx, sy) || !plan.InsideClip(sx, sy)) return false;
    const int64_t px = Fixed(sx), py = Fixed(sy);
    if (plan.Inner(px, py)) {
        SampleInside<isa>(job, px, py, pixel);
        return true;
    }
    const double atX = static_cast<double>(px) / kOne, atY = static_cast<double>(py) / kOne;
    const int64_t coverage = Coverage(plan, x, y, atX, atY);
    if (coverage == 0) return false;
    Ipp8u sample[4];
    Sample(job, px, py, sample);
    for (int c = 0; c < 4; ++c) {
        pixel[c] = static_cast<Ipp8u>((sample[c] * coverage + pixel[c] * (kOne - coverage) + kOne / 2) >> kFractionBits);
    }
    return true;
}

bool IsWarpMode(int interpolation) {
    if (HasFlag(interpolation, IPPI_ANTIALIASING | IPPI_SUBPIXEL_EDGE)) return false;
    const int base = BaseMode(interpolation);
    return base == IPPI_INTER_NN || base == IPPI_INTER_LINEAR || base == IPPI_INTER_CUBIC;
}

IppStatus WarpAreaOf(IppiSize srcSize, IppiRect srcRoi, WarpArea& area) {
    const int64_t x0 = std::max(srcRoi.x, 0), y0 = std::max(srcRoi.y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t{srcRoi.x} + srcRoi.width, srcSize.width) - 1;
    const int64_t y1 = std::min<int64_t>(int64_t{srcRoi.y} + srcRoi.height, srcSize.height) - 1;
    if (x1 < x0 || y1 < y0) return ippStsWrongIntersectROI;
    if (x1 == x0 || y1 == y0) return ippStsRectErr;
    area = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
    return ippStsNoErr;
}

// Writes the job's pixels; false when there was none to write.
template <Isa isa>
bool WarpPixels(const WarpJob& job) {
    const IppiRect& r = job.dstRoi;
    const int left = std::max(r.x, 0), top = std::max(r.y, 0);
    const int64_t right = int64_t{r.x} + r.width, bottom = int64_t{r.y} + r.height;
    const WarpPlan plan(job);
    bool written = false;
    for (int y = top; y < bottom; ++y) {
        Ipp8u* row = RowAt(job.dst, job.dstStep, y);
        for (int x = left; x < right; ++x) {
            written |= WarpPixel<isa>(plan, x, y, row + 4 * static_cast<std::ptrdiff_t>(x));
        }
    }
    return written;
}

}  // namespace

IppStatus CheckWarpCall(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, const Ipp8u* pDst,
                        int dstStep, IppiRect dstRoi, int interpolation) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (IsEmpty(srcSize) || IsEmpty(srcRoi) || IsEmpty(dstRoi)) return ippStsSizeErr;
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    if (!IsWarpMode(interpolation)) return ippStsInterpolationErr;
    if (BaseMode(interpolation) != IPPI_INTER_LINEAR) return ippStsNotSupportedModeErr;
    return ippStsNoErr;
}

WarpJob NewWarpJob(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiRect dstRoi, int interpolation) {
    return WarpJob{pSrc, srcStep, {}, pDst, dstStep, dstRoi, {}, nullptr, HasFlag(interpolation, IPPI_SMOOTH_EDGE)};
}

IppStatus RunWarp(WarpJob& job, IppiSize srcSize, IppiRect srcRoi, IppStatus accepted) {
    if (const IppStatus status = WarpAreaOf(srcSize, srcRoi, job.area); status != ippStsNoErr) return status;
    const auto warpPixels = Pick(Forms<bool (*)(const WarpJob&)>{WarpPixels<Isa::Scalar>, WarpPixels<Isa::Sse2>});
    return warpPixels(job) ? accepted : ippStsWrongIntersectQuad;
}

}  // namespace kxipp
