// The span of a warp's destination row that its mapping can reach, bounded with a proof.
//
// Along row y the mapping's homogeneous coordinates are linear in x: Nx = m00 x + m01 y + m02, Ny
// likewise, W = m20 x + m21 y + m22 (1 for an affine map). Each test the reference makes of a pixel
// (W > 0, the reach of the source area, each clip edge) passes only where some combination
// a Nx + b Ny + c W, computed exactly, is at least minus a slack that covers every rounding of the
// reference's own arithmetic. That combination is linear in x, so each test keeps a half-line of
// the row; the span is their intersection, widened by a pixel. Doubles carry relative errors of
// 2^-53 per operation; the slacks take 2^-48, far more than the few operations they cover.
#include "geometry/warp_span.h"

#include <algorithm>
#include <cmath>

namespace kxipp {

namespace {

constexpr double kSlack = 0x1p-48;
constexpr double kFar = 0x1p40;  // beyond any column

// The columns [lo, hi] (real) that can pass every test seen so far.
struct RowRange {
    const Map& m;
    double y;
    double magnitudeX, magnitudeY, magnitudeW;  // bounds of |terms| of Nx, Ny and W over the row
    double lo, hi;

    // Keeps the columns where a Nx + b Ny + c W >= -slack can hold.
    void Keep(double a, double b, double c, double slack) {
        const double alpha = a * m[0][0] + b * m[1][0] + c * m[2][0];
        const double beta = a * (m[0][1] * y + m[0][2]) + b * (m[1][1] * y + m[1][2]) + c * (m[2][1] * y + m[2][2]);
        // The rounding of alpha x + beta itself.
        const double s =
            slack + kSlack * (std::fabs(a) * magnitudeX + std::fabs(b) * magnitudeY + std::fabs(c) * magnitudeW);
        if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(s)) return;
        if (alpha == 0.0) {
            if (beta < -s) hi = -kFar;
            return;
        }
        const double edge = std::clamp((-s - beta) / alpha, -kFar, kFar);
        const double margin = 1.0 + kSlack * std::fabs(edge);
        if (alpha > 0.0) {
            lo = std::max(lo, edge - margin);
        } else {
            hi = std::min(hi, edge + margin);
        }
    }
};

double Magnitude(const double row[3], double x, double y) {
    return std::fabs(row[0]) * x + std::fabs(row[1] * y) + std::fabs(row[2]);
}

}  // namespace

WarpSpan RowSpan(const WarpPlan& plan, int y, int left, int right) {
    const Map& m = plan.job.toSource;
    const SampleArea& a = plan.job.area;
    const double far = std::max(std::fabs(double(left)), std::fabs(double(right)));
    RowRange range{m, double(y), Magnitude(m[0], far, y), Magnitude(m[1], far, y), Magnitude(m[2], far, y),
                   double(left), double(right) - 1.0};
    // Rounding of the reference's Nx, Ny and W (three operations each).
    const double errorX = kSlack * range.magnitudeX, errorY = kSlack * range.magnitudeY;
    const double errorW = plan.affine ? 0.0 : kSlack * range.magnitudeW;
    if (!plan.affine) range.Keep(0, 0, 1, errorW);

    // The reach: lowX <= Nx / W <= highX, and the same for y. The quotient's own rounding moves the
    // bounds out by kSlack times the largest coordinate that passes.
    const double lowX = a.x0 - kWarpReach, highX = a.x1 + kWarpReach;
    const double lowY = a.y0 - kWarpReach, highY = a.y1 + kWarpReach;
    const double reachX = std::max(std::fabs(lowX), std::fabs(highX));
    const double reachY = std::max(std::fabs(lowY), std::fabs(highY));
    const double lowX2 = lowX - kSlack * reachX, highX2 = highX + kSlack * reachX;
    const double lowY2 = lowY - kSlack * reachY, highY2 = highY + kSlack * reachY;
    range.Keep(1, 0, -lowX2, errorX + std::fabs(lowX2) * errorW);
    range.Keep(-1, 0, highX2, errorX + std::fabs(highX2) * errorW);
    range.Keep(0, 1, -lowY2, errorY + std::fabs(lowY2) * errorW);
    range.Keep(0, -1, highY2, errorY + std::fabs(highY2) * errorW);

    // Each clip edge: l0 sx + l1 sy + l2 >= -tolerance, with sx and sy inside the reach.
    if (plan.job.clip) {
        for (const double* line : plan.clip) {
            const double terms = std::fabs(line[0]) * reachX + std::fabs(line[1]) * reachY + std::fabs(line[2]);
            const double c = line[2] + kClipTolerance + 2.0 * kSlack * terms;
            range.Keep(line[0], line[1], c,
                       std::fabs(line[0]) * errorX + std::fabs(line[1]) * errorY + std::fabs(c) * errorW);
        }
    }
    if (!(range.lo <= range.hi)) return {left, left};
    const int begin = static_cast<int>(std::max(double(left), std::floor(range.lo)));
    const int end = static_cast<int>(std::min(double(right), std::floor(range.hi) + 1.0));
    return {begin, std::max(begin, end)};
}

}  // namespace kxipp
