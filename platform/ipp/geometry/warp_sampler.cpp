// The warps' shared driver: argument checks, the source area, and the rows cut to their spans.
#include "geometry/warp_sampler.h"

#include <kxipp/forms.h>

#include "core/interpolation.h"
#include "core/roi.h"
#include "geometry/warp_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kxipp {

namespace {

// The two excluded flags are tested before the base mode, so they fail whatever mode they
// accompany. Nearest and cubic pass here although they are not sampled, which lets CheckWarpCall
// answer them with a status of their own.
bool IsWarpMode(int interpolation) {
    if (HasFlag(interpolation, IPPI_ANTIALIASING | IPPI_SUBPIXEL_EDGE)) return false;
    const int base = BaseMode(interpolation);
    return base == IPPI_INTER_NN || base == IPPI_INTER_LINEAR || base == IPPI_INTER_CUBIC;
}

// The corners are inclusive, hence the - 1: a region at x = -5 of width 10 on an image 8 wide
// gives columns 0 to 4. The sums are taken in 64 bits because x + width can exceed an int. On
// failure, area is left untouched.
IppStatus WarpAreaOf(IppiSize srcSize, IppiRect srcRoi, SampleArea& area) {
    const int64_t x0 = std::max(srcRoi.x, 0), y0 = std::max(srcRoi.y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t{srcRoi.x} + srcRoi.width, srcSize.width) - 1;
    const int64_t y1 = std::min<int64_t>(int64_t{srcRoi.y} + srcRoi.height, srcSize.height) - 1;
    if (x1 < x0 || y1 < y0) return ippStsWrongIntersectROI;
    if (x1 == x0 || y1 == y0) return ippStsRectErr;
    area = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
    return ippStsNoErr;
}

int ClampToInt(int64_t v) { return static_cast<int>(std::min<int64_t>(v, std::numeric_limits<int>::max())); }

// The lane forms are offered only when LanesHoldPositions accepts the area; otherwise every choice
// goes pixel by pixel.
WarpBlockForm PickBlockForm(const SampleArea& area) {
    if (!LanesHoldPositions(area)) {
        return Pick(Forms<WarpBlockForm>{WarpBlockByPixel<Isa::Scalar>, WarpBlockByPixel<Isa::Sse2>});
    }
    return Pick(Forms<WarpBlockForm>{WarpBlockByPixel<Isa::Scalar>, WarpBlockSse2, WarpBlockAvx2});
}

// The destination is walked in tiles of rows and bands of columns: the source pixels one tile
// reads lie in a small parallelogram that stays in cache from one row to the next.
constexpr int kTileRows = 32;
constexpr int kBandColumns = 64;

// Writes the job's pixels; false when there was none to write.
bool WarpPixels(const WarpJob& job) {
    const IppiRect& r = job.dstRoi;
    const int left = std::max(r.x, 0), top = std::max(r.y, 0);
    // Only negative coordinates are cut off; the destination's size is unknown here, so the
    // caller's dstRoi must fit it on the right and bottom.
    const int right = ClampToInt(int64_t{r.x} + r.width), bottom = ClampToInt(int64_t{r.y} + r.height);
    if (right <= left) return false;
    const WarpPlan plan(job);
    const WarpBlockForm warpBlock = PickBlockForm(job.area);
    bool written = false;
    WarpSpan spans[kTileRows];
    // The step shrinks to the rows left, so tile ends exactly on bottom and cannot overflow near
    // the largest int.
    for (int tile = top; tile < bottom; tile += std::min(kTileRows, bottom - tile)) {
        const int tileEnd = tile + std::min(kTileRows, bottom - tile);
        // Starting inverted leaves the band loop without a pass when every row's span is empty.
        int begin = right, end = left;
        for (int y = tile; y < tileEnd; ++y) {
            const WarpSpan span = RowSpan(plan, y, left, right);
            spans[y - tile] = span;
            if (span.begin < span.end) {
                begin = std::min(begin, span.begin);
                end = std::max(end, span.end);
            }
        }
        // Bands cover the union of the tile's spans: [10, 90) and [40, 150) give bands starting at
        // 10, 74 and 138. A row may miss part of a band, so the spans go along.
        for (int band = begin; band < end; band += std::min(kBandColumns, end - band)) {
            written |= warpBlock(plan, {spans, tile, tileEnd, band, band + std::min(kBandColumns, end - band)});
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

// The area must be set before WarpPixels, whose plan and spans are built from it.
IppStatus RunWarp(WarpJob& job, IppiSize srcSize, IppiRect srcRoi, IppStatus accepted) {
    if (const IppStatus status = WarpAreaOf(srcSize, srcRoi, job.area); status != ippStsNoErr) return status;
    return WarpPixels(job) ? accepted : ippStsWrongIntersectQuad;
}

}  // namespace kxipp
