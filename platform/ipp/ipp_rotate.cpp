/*
 * Rotates a rectangle of 4-byte pixels by walking the destination and sampling the source at the
 * position each pixel came from. ippiRotate_8u_C4R checks its arguments, cuts the source rectangle
 * to the image and packs everything into one RotateJob, which RotateRow uses for each row.
 * RotateRow clips the row with ClipLinear, steps the source position in fixed point, takes
 * coverage from EdgeDistance and blends in the result of Sample. ippiGetRotateBound applies the
 * forward transform to the corners, and RotateRow applies its inverse, so the two must keep the
 * same sign convention.
 */
#include "ipp_rotate.h"

#include "ipp_interpolation.h"
#include "ipp_roi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using kxipp::RowAt;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFractionBits = 16;                   // sample positions in 1/65536 of a pixel
constexpr int64_t kOne = int64_t{1} << kFractionBits;
constexpr int kStepBits = 30;                       // precision of the position stepped along a row
constexpr int kStepToFraction = kStepBits - kFractionBits;

struct Rotation {
    double cos;
    double sin;
};

Rotation RotationOf(double degrees) {
    const double radians = degrees * kPi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

// True for the three base modes listed, even though ippiRotate_8u_C4R then carries out only
// linear; this lets it report an unknown mode and an unsupported one with different codes.
bool IsRotateMode(int interpolation) {
    if (kxipp::HasFlag(interpolation, IPPI_ANTIALIASING | IPPI_SUBPIXEL_EDGE)) return false;
    const int base = kxipp::BaseMode(interpolation);
    return base == IPPI_INTER_NN || base == IPPI_INTER_LINEAR || base == IPPI_INTER_CUBIC;
}

// The closed rectangle of source pixel centres that may be sampled, in 1/65536 units.
struct SourceArea {
    int x0, y0, x1, y1;
    int64_t Left() const { return int64_t{x0} << kFractionBits; }
    int64_t Right() const { return int64_t{x1} << kFractionBits; }
    int64_t Top() const { return int64_t{y0} << kFractionBits; }
    int64_t Bottom() const { return int64_t{y1} << kFractionBits; }
};

// Signed distance, in 1/65536 units, from (px, py) to the nearest edge of the rectangle of
// centres (negative outside, an estimate there).
int64_t EdgeDistance(const SourceArea& a, int64_t px, int64_t py) {
    // Past a corner this is the larger of the two overshoots, not the true distance: 3 pixels left
    // and 4 above gives -4 pixels, not -5.
    return std::min({px - a.Left(), a.Right() - px, py - a.Top(), a.Bottom() - py});
}

// Linear interpolation at (px, py), taps clamped into the area.
void Sample(const Ipp8u* src, int step, const SourceArea& a, int64_t px, int64_t py, Ipp8u out[4]) {
    // Smooth edges call this with positions up to a pixel outside, so clamping repeats the border
    // colour there.
    px = std::clamp(px, a.Left(), a.Right());
    py = std::clamp(py, a.Top(), a.Bottom());
    const int ix = static_cast<int>(px >> kFractionBits);
    const int iy = static_cast<int>(py >> kFractionBits);
    const uint64_t fx = static_cast<uint64_t>(px & (kOne - 1));
    const uint64_t fy = static_cast<uint64_t>(py & (kOne - 1));
    const Ipp8u* p0 = RowAt(src, step, iy) + 4 * static_cast<std::ptrdiff_t>(ix);
    const Ipp8u* p1 = RowAt(src, step, std::min(iy + 1, a.y1)) + 4 * static_cast<std::ptrdiff_t>(ix);
    // On the last column fx is 0 after the clamp, so the right tap has no weight; the zero offset
    // keeps it from being read beyond the area. The min on iy + 1 does the same for the last row.
    const int right = ix < a.x1 ? 4 : 0;
    for (int c = 0; c < 4; ++c) {
        const uint64_t top = p0[c] * (kOne - fx) + p0[c + right] * fx;
        const uint64_t bottom = p1[c] * (kOne - fx) + p1[c + right] * fx;
        // Both weight pairs sum to 65536, so the total is scaled by 2^32 and 2^31 rounds to
        // nearest. Values 10 and 21 with fx 32768 and fy 0 give 15.5, stored as 16.
        out[c] = static_cast<Ipp8u>((top * (kOne - fy) + bottom * fy + (uint64_t{1} << 31)) >> 32);
    }
}

// Narrows [lo, hi] to the X for which start + X * slope lies in [min, max]; none leaves hi
// below every lo.
void ClipLinear(double start, double slope, double min, double max, double& lo, double& hi) {
    // A constant position is either inside for every X or for none, and dividing by the slope is
    // impossible.
    if (slope == 0.0) {
        if (start < min || start > max) hi = -HUGE_VAL;
        return;
    }
    const double a = (min - start) / slope;
    const double b = (max - start) / slope;
    // A negative slope swaps the two crossings, hence min and max. Start 10, slope -0.5 and range
    // [-1, 5] give crossings 22 and 10, so X runs from 10 to 22.
    lo = std::max(lo, std::ceil(std::min(a, b)));
    hi = std::min(hi, std::floor(std::max(a, b)));
}

struct RotateJob {
    const Ipp8u* src;
    int srcStep;
    Ipp8u* dst;
    int dstStep;
    SourceArea area;
    Rotation r;
    double xShift, yShift;
    bool smooth;
};

// Rotates one destination row over [lo, hi); returns the pixels written.
int64_t RotateRow(const RotateJob& job, int y, int lo, int hi) {
    // Source position of destination X: (X - xShift, y - yShift) turned back.
    const double v = y - job.yShift;
    const double startX = -job.xShift * job.r.cos - v * job.r.sin;
    const double startY = -job.xShift * job.r.sin + v * job.r.cos;
    double first = lo;
    double last = hi - 1.0;
    // The margin of one pixel is where smooth coverage falls to zero. Clipping also bounds the
    // source position, so the 30-bit fixed-point values below fit in 64 bits.
    ClipLinear(startX, job.r.cos, job.area.x0 - 1.0, job.area.x1 + 1.0, first, last);
    ClipLinear(startY, job.r.sin, job.area.y0 - 1.0, job.area.y1 + 1.0, first, last);
    if (first > last) return 0;

    const double stepScale = std::ldexp(1.0, kStepBits);
    int64_t px = std::llround((startX + first * job.r.cos) * stepScale);
    int64_t py = std::llround((startY + first * job.r.sin) * stepScale);
    // Rounding the step costs at most 2^-31 pixel per X, so even after 65536 steps the drift is
    // about 2/65536 of a pixel; with 16 fraction bits it could reach half a pixel.
    const int64_t dx = std::llround(job.r.cos * stepScale);
    const int64_t dy = std::llround(job.r.sin * stepScale);
    constexpr int64_t kHalf = int64_t{1} << (kStepToFraction - 1);
    Ipp8u* out = RowAt(job.dst, job.dstStep, y);
    int64_t written = 0;
    for (int x = static_cast<int>(first); x <= static_cast<int>(last); ++x, px += dx, py += dy) {
        const int64_t sx = (px + kHalf) >> kStepToFraction;
        const int64_t sy = (py + kHalf) >> kStepToFraction;
        const int64_t distance = EdgeDistance(job.area, sx, sy);
        // Smooth coverage fades linearly outside the edge: half a pixel out, distance is -32768
        // and coverage 32768. Otherwise a pixel is written in full or left alone.
        const int64_t coverage = job.smooth ? std::clamp(kOne + distance, int64_t{0}, kOne) : (distance >= 0 ? kOne : 0);
        if (coverage == 0) continue;
        Ipp8u sample[4];
        Sample(job.src, job.srcStep, job.area, sx, sy, sample);
        Ipp8u* pixel = out + 4 * static_cast<std::ptrdiff_t>(x);
        for (int c = 0; c < 4; ++c) {
            // All four channels are mixed with what the destination already holds. Coverage 16384
            // with sample 200 over 100 gives 125; full coverage stores the sample exactly.
            pixel[c] = static_cast<Ipp8u>((sample[c] * coverage + pixel[c] * (kOne - coverage) + kOne / 2) >> kFractionBits);
        }
        ++written;
    }
    return written;
}

bool IsFinite(double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

}  // namespace

// Bounds the rotated pixel centres, hence width - 1 and height - 1: bound[0] receives the smallest
// x and y, bound[1] the largest. A 4 x 3 region at the origin turned by 90 degrees without shift
// spans about (0, -3) to (2, 0).
IppStatus ippiGetRotateBound(IppiRect srcRoi, double bound[2][2], double angle, double xShift, double yShift) {
    if (!bound) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(srcRoi)) return ippStsSizeErr;
    if (!IsFinite(angle, xShift, yShift)) return ippStsCoeffErr;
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
    if (!IsFinite(angle, xShift, yShift)) return ippStsCoeffErr;

    const int64_t x0 = std::max(srcRoi.x, 0);
    const int64_t y0 = std::max(srcRoi.y, 0);
    // The sum is taken in 64 bits since x + width can exceed an int. A region at x -5 of width 20
    // in a 10-pixel image becomes columns 0 to 9, both inclusive.
    const int64_t x1 = std::min<int64_t>(int64_t{srcRoi.x} + srcRoi.width, srcSize.width) - 1;
    const int64_t y1 = std::min<int64_t>(int64_t{srcRoi.y} + srcRoi.height, srcSize.height) - 1;
    if (x1 < x0 || y1 < y0) return ippStsWrongIntersectROI;
    if (x1 == x0 || y1 == y0) return ippStsRectErr;

    const RotateJob job{pSrc, srcStep, pDst, dstStep,
                        SourceArea{int(x0), int(y0), int(x1), int(y1)}, RotationOf(angle), xShift, yShift,
                        kxipp::HasFlag(interpolation, IPPI_SMOOTH_EDGE)};
    const int left = std::max(dstRoi.x, 0);
    // Taking the max with left turns a region wholly at negative coordinates into an empty range.
    // No destination size is passed, so the caller must supply a buffer that covers the region's
    // right and bottom ends.
    const int right = static_cast<int>(std::max<int64_t>(int64_t{dstRoi.x} + dstRoi.width, left));
    const int top = std::max(dstRoi.y, 0);
    const int bottom = static_cast<int>(std::max<int64_t>(int64_t{dstRoi.y} + dstRoi.height, top));
    int64_t written = 0;
    for (int y = top; y < bottom; ++y) written += RotateRow(job, y, left, right);
    // A zero count means no destination pixel had any coverage, so the destination is unchanged.
    return written > 0 ? ippStsNoErr : ippStsWrongIntersectQuad;
}
