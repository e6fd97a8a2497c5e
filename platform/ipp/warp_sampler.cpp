#include "warp_sampler.h"

#include "bilinear_pixel.h"
#include "ipp_interpolation.h"
#include "ipp_roi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kxipp {

namespace {

constexpr int kFractionBits = 16;  // sample positions in 1/65536 of a pixel
constexpr int64_t kOne = int64_t{1} << kFractionBits;
constexpr double kReach = 2.0;     // how far outside the area a position can still touch it

// Position in 1/65536 of a pixel, and the weight of the right (or lower) neighbour.
int64_t Fixed(double v) { return std::llround(v * static_cast<double>(kOne)); }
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

// Distance of a source position inside [lo, hi] from the nearer end, in destination pixels, where
// the source coordinate changes by gradient per destination pixel.
double InsideBy(double v, int lo, int hi, double gradient) { return std::min(v - lo, hi - v) / gradient; }

// How much of the destination pixel at (x, y), whose centre maps to (sx, sy), the source area
// covers, in 1/65536: with smoothing estimated as 0.5 + the distance of the centre inside the
// area's pixel squares; otherwise all when the centre maps into the rectangle of centres.
int64_t Coverage(const WarpJob& job, double x, double y, double sx, double sy) {
    const WarpArea& a = job.area;
    if (!job.smooth) return sx >= a.x0 && sx <= a.x1 && sy >= a.y0 && sy <= a.y1 ? kOne : 0;
    // Change of the source position per destination pixel (the map's local gradient).
    const Map& m = job.toSource;
    const double w = m[2][0] * x + m[2][1] * y + m[2][2];
    const double gx = std::hypot(m[0][0] - m[2][0] * sx, m[0][1] - m[2][1] * sx) / w;
    const double gy = std::hypot(m[1][0] - m[2][0] * sy, m[1][1] - m[2][1] * sy) / w;
    const double inside = std::min(InsideBy(sx, a.x0, a.x1, gx) + 0.5 / gx, InsideBy(sy, a.y0, a.y1, gy) + 0.5 / gy);
    return std::clamp(Fixed(0.5 + inside), int64_t{0}, kOne);
}

// The pixel at (x, y); false when it was not written.
bool WarpPixel(const WarpJob& job, int x, int y, Ipp8u* pixel) {
    double sx, sy;
    if (!MapPoint(job.toSource, x, y, sx, sy)) return false;
    const WarpArea& a = job.area;
    if (sx < a.x0 - kReach || sx > a.x1 + kReach || sy < a.y0 - kReach || sy > a.y1 + kReach) return false;
    if (job.clip && !InsideConvexQuad(job.clip, sx, sy)) return false;
    const int64_t px = Fixed(sx), py = Fixed(sy);
    const double atX = static_cast<double>(px) / kOne, atY = static_cast<double>(py) / kOne;
    const int64_t coverage = Coverage(job, x, y, atX, atY);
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
bool WarpPixels(const WarpJob& job) {
    const IppiRect& r = job.dstRoi;
    const int left = std::max(r.x, 0), top = std::max(r.y, 0);
    const int64_t right = int64_t{r.x} + r.width, bottom = int64_t{r.y} + r.height;
    bool written = false;
    for (int y = top; y < bottom; ++y) {
        Ipp8u* row = RowAt(job.dst, job.dstStep, y);
        for (int x = left; x < right; ++x) written |= WarpPixel(job, x, y, row + 4 * static_cast<std::ptrdiff_t>(x));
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
    return WarpPixels(job) ? accepted : ippStsWrongIntersectQuad;
}

}  // namespace kxipp
