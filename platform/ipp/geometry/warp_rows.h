// The forms of a warp's rows: a block of destination rows, each cut to its span and to a band of
// columns, written by the plan, several pixels at a time where they are plain samples of four
// inside taps, pixel by pixel by the reference elsewhere. Every form gives the bytes and the
// written flag of the reference.
#pragma once

#include "geometry/warp_pixel.h"
#include "geometry/warp_span.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <xmmintrin.h>

namespace kxipp {

// How far, in bytes of the source, the taps of a pixel lie from those of the pixel a few rows
// further down the destination (those of an affine map exactly; a perspective map's near enough):
// a row's taps ask the cache for the source that a later row of the same block reads, which the
// processor would not guess from the slanted path the taps take.
inline std::ptrdiff_t PrefetchDistance(const WarpPlan& plan) {
    constexpr double kRowsAhead = 8.0;
    const Map& m = plan.job.toSource;
    const auto whole = [](double v) { return static_cast<std::ptrdiff_t>(std::clamp(std::nearbyint(v), -1e9, 1e9)); };
    return whole(kRowsAhead * m[1][1]) * plan.job.srcStep + 4 * whole(kRowsAhead * m[0][1]);
}

// Asks the cache for the two rows of taps `ahead` bytes on from the upper tap at `tap`. That
// address may lie outside the source: it is formed as a number, and a prefetch never faults.
inline void Prefetch(const Ipp8u* tap, std::ptrdiff_t ahead, int step) {
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(tap) + static_cast<std::uintptr_t>(ahead);
    _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(at + static_cast<std::uintptr_t>(step)), _MM_HINT_T0);
}

// The terms of the map that do not change along row y.
struct RowTerms {
    double x, y, w;  // m01 y, m11 y, m21 y
    RowTerms(const WarpPlan& plan, int row)
        : x(plan.job.toSource[0][1] * row), y(plan.job.toSource[1][1] * row), w(plan.job.toSource[2][1] * row) {}
};

// Rows [top, bottom) of the destination, row y within spans[y - top] cut to columns [left, right).
struct WarpBlock {
    const WarpSpan* spans;
    int top, bottom, left, right;

    WarpSpan Cut(int y) const {
        const WarpSpan& s = spans[y - top];
        return {std::max(s.begin, left), std::min(s.end, right)};
    }
};

// Whether it wrote any pixel.
using WarpBlockForm = bool (*)(const WarpPlan& plan, const WarpBlock& block);

// Pixels [begin, end) of row y, each on its own with the inside sample of level isa.
template <Isa isa>
bool WarpPixelRun(const WarpPlan& plan, int y, int begin, int end) {
    Ipp8u* row = RowAt(plan.job.dst, plan.job.dstStep, y);
    bool written = false;
    for (int x = begin; x < end; ++x) written |= WarpPixel<isa>(plan, x, y, row + 4 * static_cast<std::ptrdiff_t>(x));
    return written;
}

// The reference form.
template <Isa isa>
bool WarpBlockByPixel(const WarpPlan& plan, const WarpBlock& block) {
    bool written = false;
    for (int y = block.top; y < block.bottom; ++y) {
        const WarpSpan span = block.Cut(y);
        written |= WarpPixelRun<isa>(plan, y, span.begin, span.end);
    }
    return written;
}

// The loop of the vector forms: startRow(terms) readies the form's lanes for a row, group(x, out)
// samples pixels x .. x + lanes - 1 into out and returns true where all of them are plain
// samples; the other groups and the rows' tails go pixel by pixel. Inlined into each form, so
// that its kernels are compiled for the form's level.
template <int lanes, typename StartRow, typename Group>
[[gnu::always_inline]] inline bool WarpBlockByGroups(const WarpPlan& plan, const WarpBlock& block, StartRow startRow,
                                                     Group group) {
    bool written = false;
    for (int y = block.top; y < block.bottom; ++y) {
        const WarpSpan span = block.Cut(y);
        startRow(RowTerms(plan, y));
        Ipp8u* row = RowAt(plan.job.dst, plan.job.dstStep, y);
        int x = span.begin;
        for (; x + lanes <= span.end; x += lanes) {
            if (group(x, row + 4 * static_cast<std::ptrdiff_t>(x))) {
                written = true;
            } else {
                written |= WarpPixelRun<Isa::Sse2>(plan, y, x, x + lanes);
            }
        }
        written |= WarpPixelRun<Isa::Sse2>(plan, y, x, span.end);
    }
    return written;
}

bool WarpBlockSse2(const WarpPlan& plan, const WarpBlock& block);
bool WarpBlockAvx2(const WarpPlan& plan, const WarpBlock& block);

// The vector forms hold positions in 1/65536 of a pixel as 32-bit lanes: every position that
// passes the reach must fit.
inline bool LanesHoldPositions(const SampleArea& area) {
    constexpr int kWidest = (1 << (31 - kPositionBits)) - 2 - static_cast<int>(kWarpReach);
    return area.x1 < kWidest && area.y1 < kWidest;
}

// A bound of the plan's boxes as a 32-bit lane value; positions that pass the reach lie well inside
// 32 bits, so a clamped bound compares with them as the bound itself would.
inline int32_t LaneBound(int64_t bound) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(bound, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// What the vector forms take from a plan, as numbers to broadcast.
struct LaneTerms {
    double m[3][3];
    double lines[4][3] = {};
    double area[4];    // x0, x1, y0, y1
    int32_t plain[4];  // the plain box, in 1/65536: x0, x1, y0, y1
    bool perspective, gradients, clip;

    explicit LaneTerms(const WarpPlan& plan)
        : area{double(plan.job.area.x0), double(plan.job.area.x1), double(plan.job.area.y0), double(plan.job.area.y1)},
          plain{LaneBound(plan.plainX0), LaneBound(plan.plainX1), LaneBound(plan.plainY0), LaneBound(plan.plainY1)},
          perspective(!plan.affine),
          gradients(perspective && plan.job.smooth),
          clip(plan.job.clip && !plan.clipHoldsInPlain) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = plan.job.toSource[r][c];
        for (int i = 0; i < 4 && clip; ++i)
            for (int c = 0; c < 3; ++c) lines[i][c] = plan.clip[i][c];
    }
};

}  // namespace kxipp
