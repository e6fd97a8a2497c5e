// The rotation of a 4-channel region by an angle and a shift, and the bounds it maps to.
#include "ipp_rotate.h"

#include <kxipp/forms.h>

#include "core/interpolation.h"
#include "core/roi.h"
#include "geometry/bilinear_sample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

using kxipp::kPositionBits;
using kxipp::kPositionOne;
using kxipp::RowAt;
using kxipp::SampleArea;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStepBits = 30;                       // precision of the position stepped along a row
constexpr int kStepToFraction = kStepBits - kPositionBits;
// The destination is walked in bands of columns: the source pixels one band's rows read lie in a
// narrow slanted strip that stays in cache from one row to the next.
constexpr int kBandWidth = 32;

struct Rotation {
    double cos;
    double sin;
};

Rotation RotationOf(double degrees) {
    const double radians = degrees * kPi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

bool IsRotateMode(int interpolation) {
    if (kxipp::HasFlag(interpolation, IPPI_ANTIALIASING | IPPI_SUBPIXEL_EDGE)) return false;
    const int base = kxipp::BaseMode(interpolation);
    return base == IPPI_INTER_NN || base == IPPI_INTER_LINEAR || base == IPPI_INTER_CUBIC;
}

// Signed distance, in 1/65536 units, from (px, py) to the nearest edge of the rectangle of
// centres (negative outside, an estimate there).
int64_t EdgeDistance(const SampleArea& a, int64_t px, int64_t py) {
    return std::min({px - a.Left(), a.Right() - px, py - a.Top(), a.Bottom() - py});
}

// Narrows [lo, hi] to the X for which start + X * slope lies in [min, max]; none leaves hi
// below every lo.
void ClipLinear(double start, double slope, double min, double max, double& lo, double& hi) {
    if (min > max || (slope == 0.0 && (start < min || start > max))) {
        hi = -HUGE_VAL;
        return;
    }
    if (slope == 0.0) return;
    const double a = (min - start) / slope;
    const double b = (max - start) / slope;
    lo = std::max(lo, std::ceil(std::min(a, b)));
    hi = std::min(hi, std::floor(std::max(a, b)));
}

struct RotateJob {
    const Ipp8u* src;
    int srcStep;
    Ipp8u* dst;
    int dstStep;
    SampleArea area;
    Rotation r;
    double xShift, yShift;
    bool smooth;
};

// The source position of successive pixels of a row, stepped in 1/2^30 of a pixel.
struct RowWalk {
    int64_t px, py, dx, dy;

    static constexpr int64_t kHalf = int64_t{1} << (kStepToFraction - 1);
    int64_t X() const { return (px + kHalf) >> kStepToFraction; }  // in 1/65536 of a pixel
    int64_t Y() const { return (py + kHalf) >> kStepToFraction; }
    void Step() {
        px += dx;
        py += dy;
    }
};

// A pixel near the turned picture's edge: clamped taps, and with smoothing a blend with what the
// destination holds by the pixel's coverage. Returns whether it was written.
bool EdgePixel(const RotateJob& job, const RowWalk& walk, Ipp8u* pixel) {
    const int64_t distance = EdgeDistance(job.area, walk.X(), walk.Y());
    const int64_t coverage =
        job.smooth ? std::clamp(kPositionOne + distance, int64_t{0}, kPositionOne) : (distance >= 0 ? kPositionOne : 0);
    if (coverage == 0) return false;
    Ipp8u sample[4];
    kxipp::SampleClamped(job.src, job.srcStep, job.area, walk.X(), walk.Y(), sample);
    kxipp::BlendByCoverage(sample, coverage, pixel);
    return true;
}

// Where one destination row meets the turned picture: pixels [begin, end) may be written,
// [insideBegin, insideEnd) lie a whole pixel inside the area (plain samples), and (px, py) is the
// source position of pixel begin in 1/2^30 of a pixel.
struct RowPlan {
    int begin = 0, end = 0, insideBegin = 0, insideEnd = 0;
    int64_t px = 0, py = 0;
};

RowPlan PlanRow(const RotateJob& job, int y, int lo, int hi) {
    // Source position of destination X: (X - xShift, y - yShift) turned back.
    const double v = y - job.yShift;
    const double startX = -job.xShift * job.r.cos - v * job.r.sin;
    const double startY = -job.xShift * job.r.sin + v * job.r.cos;
    const SampleArea& a = job.area;
    double first = lo, last = hi - 1.0;
    ClipLinear(startX, job.r.cos, a.x0 - 1.0, a.x1 + 1.0, first, last);
    ClipLinear(startY, job.r.sin, a.y0 - 1.0, a.y1 + 1.0, first, last);
    if (first > last) return {};
    double innerFirst = first, innerLast = last;
    ClipLinear(startX, job.r.cos, a.x0 + 1.0, a.x1 - 1.0, innerFirst, innerLast);
    ClipLinear(startY, job.r.sin, a.y0 + 1.0, a.y1 - 1.0, innerFirst, innerLast);

    RowPlan plan;
    plan.begin = static_cast<int>(first);
    plan.end = static_cast<int>(last) + 1;
    const bool hasInside = innerFirst <= innerLast;
    plan.insideBegin = hasInside ? static_cast<int>(innerFirst) : plan.end;
    plan.insideEnd = hasInside ? static_cast<int>(innerLast) + 1 : plan.end;
    const double stepScale = std::ldexp(1.0, kStepBits);
    plan.px = std::llround((startX + first * job.r.cos) * stepScale);
    plan.py = std::llround((startY + first * job.r.sin) * stepScale);
    return plan;
}

// Rotates pixels [lo, hi) of destination row y by its plan; returns the pixels written.
template <kxipp::Isa isa>
int64_t RotateSpan(const RotateJob& job, const RowPlan& plan, int64_t dx, int64_t dy, int y, int lo, int hi) {
    lo = std::max(lo, plan.begin);
    hi = std::min(hi, plan.end);
    if (lo >= hi) return 0;
    RowWalk walk{plan.px + (lo - plan.begin) * dx, plan.py + (lo - plan.begin) * dy, dx, dy};
    Ipp8u* out = RowAt(job.dst, job.dstStep, y);
    const int insideBegin = std::clamp(plan.insideBegin, lo, hi);
    const int insideEnd = std::clamp(plan.insideEnd, insideBegin, hi);
    int64_t written = insideEnd - insideBegin;
    int x = lo;
    for (; x < insideBegin; ++x, walk.Step()) written += EdgePixel(job, walk, out + 4 * static_cast<std::ptrdiff_t>(x));
    for (; x < insideEnd; ++x, walk.Step()) {
        kxipp::SampleInside<isa>(job.src, job.srcStep, walk.X(), walk.Y(), out + 4 * static_cast<std::ptrdiff_t>(x));
    }
    for (; x < hi; ++x, walk.Step()) written += EdgePixel(job, walk, out + 4 * static_cast<std::ptrdiff_t>(x));
    return written;
}

using SpanForm = int64_t (*)(const RotateJob&, const RowPlan&, int64_t, int64_t, int, int, int);
constexpr kxipp::Forms<SpanForm> kSpanForms{RotateSpan<kxipp::Isa::Scalar>, RotateSpan<kxipp::Isa::Sse2>};

// Whether the angle and shifts can be used: an angle so large that its radians overflow has no
// cosine, which would poison every sample position.
bool IsUsable(double angle, double xShift, double yShift) {
    return std::isfinite(angle * kPi / 180.0) && std::isfinite(xShift) && std::isfinite(yShift);
}

}  // namespace

IppStatus ippiGetRotateBound(IppiRect srcRoi, double bound[2][2], double angle, double xShift, double yShift) {
    if (!bound) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(srcRoi)) return ippStsSizeErr;
    if (!IsUsable(angle, xShift, yShift)) return ippStsCoeffErr;
    const Rotation r = RotationOf(angle);
    const double xs[2] = {double(srcRoi.x), double(srcRoi.x) + srcRoi.width - 1};
    const double ys[2] = {double(srcRoi.y), double(srcRoi.y) + srcRoi.height - 1};
    bound[0][0] = bound[0][1] = HUGE_VAL;
    bound[1][0] = bound[1][1] = -HUGE_VAL;
    for (double x : xs) {
        for (double y : ys) {
            const double tx = x * r.cos + y * r.sin + xShift;
            const double ty = -x * r.sin + y * r.cos + yShift;
            bound[0][0] = std::min(bound[0][0], tx);
            bound[0][1] = std::min(bound[0][1], ty);
            bound[1][0] = std::max(bound[1][0], tx);
            bound[1][1] = std::max(bound[1][1], ty);
        }
    }
    return ippStsNoErr;
}

IppStatus ippiRotate_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                            int dstStep, IppiRect dstRoi, double angle, double xShift, double yShift,
                            int interpolation) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(srcSize) || kxipp::IsEmpty(srcRoi) || kxipp::IsEmpty(dstRoi)) return ippStsSizeErr;
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    if (!IsRotateMode(interpolation)) return ippStsInterpolationErr;
    if (kxipp::BaseMode(interpolation) != IPPI_INTER_LINEAR) return ippStsNotSupportedModeErr;
    if (!IsUsable(angle, xShift, yShift)) return ippStsCoeffErr;

    const int64_t x0 = std::max(srcRoi.x, 0);
    const int64_t y0 = std::max(srcRoi.y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t{srcRoi.x} + srcRoi.width, srcSize.width) - 1;
    const int64_t y1 = std::min<int64_t>(int64_t{srcRoi.y} + srcRoi.height, srcSize.height) - 1;
    if (x1 < x0 || y1 < y0) return ippStsWrongIntersectROI;
    if (x1 == x0 || y1 == y0) return ippStsRectErr;

    const RotateJob job{pSrc, srcStep, pDst, dstStep,
                        SampleArea{int(x0), int(y0), int(x1), int(y1)}, RotationOf(angle), xShift, yShift,
                        kxipp::HasFlag(interpolation, IPPI_SMOOTH_EDGE)};
    const int left = std::max(dstRoi.x, 0);
    const int right = static_cast<int>(std::max<int64_t>(int64_t{dstRoi.x} + dstRoi.width, left));
    const int top = std::max(dstRoi.y, 0);
    const int bottom = static_cast<int>(std::max<int64_t>(int64_t{dstRoi.y} + dstRoi.height, top));
    const double stepScale = std::ldexp(1.0, kStepBits);
    const int64_t dx = std::llround(job.r.cos * stepScale);
    const int64_t dy = std::llround(job.r.sin * stepScale);
    const SpanForm rotateSpan = kxipp::Pick(kSpanForms);
    int64_t written = 0;
    try {
        std::vector<RowPlan> plans;
        plans.reserve(static_cast<std::size_t>(bottom - top));
        for (int y = top; y < bottom; ++y) plans.push_back(PlanRow(job, y, left, right));
        for (int band = left; band < right; band += std::min(kBandWidth, right - band)) {
            const int bandEnd = band + std::min(kBandWidth, right - band);
            for (int y = top; y < bottom; ++y) written += rotateSpan(job, plans[y - top], dx, dy, y, band, bandEnd);
        }
    } catch (const std::bad_alloc&) {
        return ippStsNoMemErr;
    }
    return written > 0 ? ippStsNoErr : ippStsWrongIntersectQuad;
}
