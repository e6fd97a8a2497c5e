// One destination pixel of a warp on its own: the scalar reference of the warp rows.
#include "geometry/warp_pixel.h"

#include <algorithm>
#include <cmath>

namespace kxipp {

namespace {

constexpr double kMaxMargin = 4294967296.0;  // source pixels

double SquaredLength(double a, double b) { return a * a + b * b; }

// Whether the clip test passes at every point of the rectangle [x0, x1] x [y0, y1]: each edge's
// value, computed at the corners, is at least 0 (so at least minus a few roundings of its terms
// everywhere between), and those roundings stay far below the tolerance.
bool ClipHoldsIn(const EdgeLines lines, double x0, double x1, double y0, double y1) {
    constexpr double kRounding = 0x1p-48;
    for (int i = 0; i < 4; ++i) {
        const double* l = lines[i];
        const double terms = std::fabs(l[0]) * std::max(std::fabs(x0), std::fabs(x1)) +
                             std::fabs(l[1]) * std::max(std::fabs(y0), std::fabs(y1)) + std::fabs(l[2]);
        if (!(kRounding * terms < kClipTolerance / 2)) return false;
        for (const double x : {x0, x1})
            for (const double y : {y0, y1})
                if (!(l[0] * x + l[1] * y + l[2] >= 0.0)) return false;
    }
    return true;
}

// How much of the destination pixel at (x, y), whose centre maps to (sx, sy), the source area
// covers, in 1/65536: with smoothing estimated as 0.5 + the distance of the centre inside the
// area's pixel squares; otherwise all when the centre maps into the rectangle of centres.
int64_t Coverage(const WarpPlan& plan, double x, double y, double sx, double sy) {
    const SampleArea& a = plan.job.area;
    if (!plan.job.smooth) return sx >= a.x0 && sx <= a.x1 && sy >= a.y0 && sy <= a.y1 ? kPositionOne : 0;
    double gx2, gy2;
    plan.SquaredGradients(x, y, sx, sy, gx2, gy2);
    const double ex = TwiceInside(sx, a.x0, a.x1), ey = TwiceInside(sy, a.y0, a.y1);
    // Half a destination pixel or more inside: all covered.
    if (ex > 0.0 && ey > 0.0 && ex * ex >= gx2 && ey * ey >= gy2) return kPositionOne;
    const double share = 0.5 + std::min(ex / (2.0 * std::sqrt(gx2)), ey / (2.0 * std::sqrt(gy2)));
    if (!(share > 0.0)) return 0;
    return share >= 1.0 ? kPositionOne : Fixed(share);
}

}  // namespace

WarpPlan::WarpPlan(const WarpJob& j) : job(j), affine(j.toSource[2][0] == 0.0 && j.toSource[2][1] == 0.0) {
    const Map& m = j.toSource;
    gx = std::hypot(m[0][0], m[0][1]);
    gy = std::hypot(m[1][0], m[1][1]);
    if (j.clip) EdgeLinesOf(j.clip, clip);
    const SampleArea& a = j.area;
    if (affine) {
        // Full coverage needs the centre 0.5 (g - 1) source pixels inside the rectangle of centres.
        // Capped (an area is narrower than kMaxMargin pixels), so the position stays representable.
        const auto margin = [&](double g) {
            return j.smooth ? Fixed(std::clamp(0.5 * (g - 1.0), 0.0, kMaxMargin)) + 1 : 0;
        };
        innerX0 = a.Left() + margin(gx);
        innerX1 = a.Right() - std::max<int64_t>(margin(gx), 1);
        innerY0 = a.Top() + margin(gy);
        innerY1 = a.Bottom() - std::max<int64_t>(margin(gy), 1);
    }
    // The perspective box leaves out the first column's and row's own centres, so that its
    // positions round from inside the source's pixel squares; no box starts below 1, so that no
    // position rounded from below 0 falls in it, whichever way it was rounded.
    plainX0 = std::max<int64_t>(affine ? innerX0 : a.Left() + 1, 1);
    plainX1 = affine ? innerX1 : a.Right() - 1;
    plainY0 = std::max<int64_t>(affine ? innerY0 : a.Top() + 1, 1);
    plainY1 = affine ? innerY1 : a.Bottom() - 1;
    // A position rounds to the box from within half a unit of it; a unit of margin covers the
    // rounding of the box's corners as doubles.
    const auto at = [](int64_t p) { return static_cast<double>(p) / kPositionOne; };
    clipHoldsInPlain = !j.clip || plainX0 > plainX1 || plainY0 > plainY1 ||
                       ClipHoldsIn(clip, at(plainX0 - 1), at(plainX1 + 1), at(plainY0 - 1), at(plainY1 + 1));
}

bool WarpPlan::Source(int x, int y, double& sx, double& sy) const {
    const Map& m = job.toSource;
    if (affine) {
        sx = m[0][0] * x + m[0][1] * y + m[0][2];
        sy = m[1][0] * x + m[1][1] * y + m[1][2];
    } else if (!MapPoint(m, x, y, sx, sy)) {
        return false;
    }
    const SampleArea& a = job.area;
    return sx >= a.x0 - kWarpReach && sx <= a.x1 + kWarpReach && sy >= a.y0 - kWarpReach && sy <= a.y1 + kWarpReach;
}

bool WarpPlan::InsideClip(double sx, double sy) const {
    if (!job.clip) return true;
    for (const double* line : clip) {
        if (line[0] * sx + line[1] * sy + line[2] < -kClipTolerance) return false;
    }
    return true;
}

void WarpPlan::SquaredGradients(double x, double y, double sx, double sy, double& outX, double& outY) const {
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

template <Isa isa>
bool WarpPixel(const WarpPlan& plan, int x, int y, Ipp8u* pixel) {
    const WarpJob& job = plan.job;
    double sx, sy;
    if (!plan.Source(x, y, sx, sy) || !plan.InsideClip(sx, sy)) return false;
    const int64_t px = Fixed(sx), py = Fixed(sy);
    if (plan.Inner(px, py)) {
        SampleInside<isa>(job.src, job.srcStep, px, py, pixel);
        return true;
    }
    const double atX = static_cast<double>(px) / kPositionOne, atY = static_cast<double>(py) / kPositionOne;
    const int64_t coverage = Coverage(plan, x, y, atX, atY);
    if (coverage == 0) return false;
    Ipp8u sample[4];
    SampleClamped(job.src, job.srcStep, job.area, px, py, sample);
    BlendByCoverage(sample, coverage, pixel);
    return true;
}

template bool WarpPixel<Isa::Scalar>(const WarpPlan&, int, int, Ipp8u*);
template bool WarpPixel<Isa::Sse2>(const WarpPlan&, int, int, Ipp8u*);

}  // namespace kxipp
