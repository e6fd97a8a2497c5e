// The resize primitives: their argument checks, the rectangles the factors map, and the resampling.
#include "ipp_resize.h"

#include "core/interpolation.h"
#include "core/roi.h"
#include "geometry/resize_filter.h"
#include "geometry/separable_resize.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>

using namespace kxipp;

namespace {

// The size reported for every request. The resize below only tests its buffer for null and hands
// it to no other call, so this figure does not depend on the regions.
constexpr int kResizeBufferBytes = 64;

bool IsResizeMode(int base) {
    switch (base) {
        case IPPI_INTER_NN: case IPPI_INTER_LINEAR: case IPPI_INTER_CUBIC: case IPPI_INTER_CUBIC2P_BSPLINE:
        case IPPI_INTER_CUBIC2P_CATMULLROM: case IPPI_INTER_CUBIC2P_B05C03: case IPPI_INTER_SUPER:
        case IPPI_INTER_LANCZOS:
            return true;
        default:
            return false;
    }
}

bool CanAntialias(int base) { return base != IPPI_INTER_NN && base != IPPI_INTER_SUPER; }

// The status of an interpolation code: an error, the antialiasing warning, or ippStsNoErr.
IppStatus CheckInterpolation(int interpolation) {
    const int base = BaseMode(interpolation);
    // Two refusals are kept apart: a code outside the list is an interpolation error, while a
    // listed mode other than linear is reported as not supported.
    if (!IsResizeMode(base)) return ippStsInterpolationErr;
    if (base != IPPI_INTER_LINEAR) return ippStsNotSupportedModeErr;
    if (HasFlag(interpolation, IPPI_ANTIALIASING) && !CanAntialias(base)) return ippStsNoAntialiasing;
    return ippStsNoErr;
}

// A positive finite factor keeps the mapping increasing, so a mapped span never ends before it
// starts. NaN and infinity fail the first test.
bool IsFactor(double factor) { return std::isfinite(factor) && factor > 0.0; }

// [first, end) of destination indices whose centres map into source [lo, hi): the pixel-centre rule.
struct MappedSpan {
    // Kept as doubles because a large factor or shift can carry an edge beyond the range of int;
    // callers bound the values before converting them.
    double first;
    double end;
};
// Index d is taken when its centre d + 0.5, less the shift and divided by the factor, lies in [lo,
// hi). With factor 0.5, shift 0 and source [0, 5) the edges are ceil(-0.5) = 0 and ceil(2.0) = 2,
// so indices 0 and 1 are taken. Using the same ceil for both edges lets adjoining source ranges
// map without a gap or a shared index.
MappedSpan MapSpan(double factor, double shift, int64_t lo, int64_t hi) {
    return {std::ceil(factor * double(lo) + shift - 0.5), std::ceil(factor * double(hi) + shift - 0.5)};
}

// Source range [lo, hi) of srcRoi ∩ [0, size) along one axis; empty when lo >= hi.
struct Span {
    int lo;
    int hi;
};
Span Intersect(int roiStart, int roiLength, int size) {
    // The end is summed in 64 bits because start plus length may exceed int. Start -3, length 5
    // and size 10 give [0, 2); start 12 gives [12, 12), as the end is raised to the start.
    const int64_t lo = std::max<int64_t>(roiStart, 0);
    const int64_t hi = std::min<int64_t>(int64_t{roiStart} + roiLength, size);
    return {static_cast<int>(lo), static_cast<int>(std::max(lo, hi))};
}

// Destination indices written along one axis: the mapped source span inside the destination ROI
// clipped to index 0 and above.
Span WrittenSpan(const AxisMapping& m, Span source, int roiStart, int roiLength) {
    const int64_t roiLo = std::max<int64_t>(roiStart, 0);
    const int64_t roiHi = std::max<int64_t>(int64_t{roiStart} + roiLength, roiLo);
    const MappedSpan mapped = MapSpan(m.factor, m.shift, source.lo, source.hi);
    // Factor 2 and shift 0 map source [0, 10) to [0, 20); a destination region of start 5 and
    // length 8 cuts that to [5, 13). With start 30 and length 4 both edges clamp to 30, which
    // leaves an empty span rather than a reversed one.
    const double lo = std::clamp(mapped.first, double(roiLo), double(roiHi));
    const double hi = std::clamp(mapped.end, lo, double(roiHi));
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

bool IsEmpty(Span s) { return s.lo >= s.hi; }

}  // namespace

IppStatus ippiResizeGetBufSize(IppiRect srcRoi, IppiRect dstRoi, int nChannel, int interpolation, int* pSize) {
    if (!pSize) return ippStsNullPtrErr;
    if (IsEmpty(srcRoi) || IsEmpty(dstRoi)) return ippStsSizeErr;
    if (nChannel != 1 && nChannel != 3 && nChannel != 4) return ippStsNumChannelsErr;
    const IppStatus mode = CheckInterpolation(interpolation);
    // Negative statuses are errors and stop here, with the caller's size left unwritten.
    if (mode < 0) return mode;
    *pSize = kResizeBufferBytes;
    return mode;
}

IppStatus ippiGetResizeRect(IppiRect srcRoi, IppiRect* pDstRect, double xFactor, double yFactor, double xShift,
                            double yShift, int interpolation) {
    if (!pDstRect) return ippStsNullPtrErr;
    if (IsEmpty(srcRoi)) return ippStsSizeErr;
    if (!IsFactor(xFactor) || !IsFactor(yFactor)) return ippStsResizeFactorErr;
    if (!std::isfinite(xShift) || !std::isfinite(yShift)) return ippStsBadArgErr;
    const IppStatus mode = CheckInterpolation(interpolation);
    if (mode < 0) return mode;
    const MappedSpan x = MapSpan(xFactor, xShift, srcRoi.x, int64_t{srcRoi.x} + srcRoi.width);
    const MappedSpan y = MapSpan(yFactor, yShift, srcRoi.y, int64_t{srcRoi.y} + srcRoi.height);
    const auto fits = [](double v) { return v >= double(INT_MIN) && v <= double(INT_MAX); };
    // Tested before the casts, since converting a double that does not fit in int is undefined.
    // Origin and extent are tested separately, and an extent that became NaN from two infinite
    // edges fails as well.
    if (!fits(x.first) || !fits(y.first) || !fits(x.end - x.first) || !fits(y.end - y.first)) return ippStsSizeErr;
    *pDstRect = {static_cast<int>(x.first), static_cast<int>(y.first), static_cast<int>(x.end - x.first),
                 static_cast<int>(y.end - y.first)};
    // The rectangle has already been stored when this status is returned. Factor 0.25 on a source
    // one pixel wide at 0 maps to [0, 0), a width of 0.
    if (pDstRect->width <= 0 || pDstRect->height <= 0) return ippStsNoOperation;
    return mode;
}

IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                                    int dstStep, IppiRect dstRoi, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* pBuffer) {
    if (!pSrc || !pDst || !pBuffer) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(srcSize) || kxipp::IsEmpty(srcRoi) || kxipp::IsEmpty(dstRoi)) return ippStsSizeErr;
    if (!IsFactor(xFactor) || !IsFactor(yFactor)) return ippStsResizeFactorErr;
    if (!std::isfinite(xShift) || !std::isfinite(yShift)) return ippStsBadArgErr;
    const IppStatus mode = CheckInterpolation(interpolation);
    if (mode < 0) return mode;

    const Span sourceX = Intersect(srcRoi.x, srcRoi.width, srcSize.width);
    const Span sourceY = Intersect(srcRoi.y, srcRoi.height, srcSize.height);
    // The regions passed the size checks, yet clipping to the image can still leave nothing, so
    // emptiness is tested again here and once more after mapping to the destination. The filters
    // below are therefore built from non-empty spans only.
    if (IsEmpty(sourceX) || IsEmpty(sourceY)) return ippStsWrongIntersectROI;
    const bool antialias = HasFlag(interpolation, IPPI_ANTIALIASING) && mode == ippStsNoErr;
    const AxisMapping mapX{xFactor, xShift, antialias};
    const AxisMapping mapY{yFactor, yShift, antialias};
    const Span writtenX = WrittenSpan(mapX, sourceX, dstRoi.x, dstRoi.width);
    const Span writtenY = WrittenSpan(mapY, sourceY, dstRoi.y, dstRoi.height);
    if (IsEmpty(writtenX) || IsEmpty(writtenY)) return ippStsWrongIntersectROI;

    try {
        const AxisFilter columns = BuildAxisFilter(mapX, writtenX.lo, writtenX.hi, sourceX.lo, sourceX.hi);
        const AxisFilter rows = BuildAxisFilter(mapY, writtenY.lo, writtenY.hi, sourceY.lo, sourceY.hi);
        ResampleSeparable(pSrc, srcStep, pDst, dstStep, columns, rows);
    } catch (const std::bad_alloc&) {
        // Running out of memory while building the filters or resampling becomes a status, so that
        // this exception does not reach the caller.
        return ippStsNoMemErr;
    }
    return mode;
}
