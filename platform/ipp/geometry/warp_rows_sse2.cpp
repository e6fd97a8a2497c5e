// The SSE2 form of a warp's rows: four pixels a step, their positions mapped two at once in the
// operations of the reference, and sampled one by one in 16-bit lanes.
#include "geometry/warp_rows.h"

#include <emmintrin.h>

namespace kxipp {

namespace {

constexpr int kLanes = 4;  // pixels per step, mapped as two halves of two

// What the row's lanes share, broadcast.
struct Lanes {
    __m128d m[3][3];
    __m128d termX, termY, termW;  // of the row in hand
    __m128d lines[4][3];
    __m128d area[4];  // x0, x1, y0, y1
    __m128i plain[4];  // the plain box: x0, x1, y0, y1
    bool perspective, gradients, clip;
};

Lanes LanesOf(const WarpPlan& plan) {
    const LaneTerms t(plan);
    Lanes l;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) l.m[r][c] = _mm_set1_pd(t.m[r][c]);
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) l.lines[i][c] = _mm_set1_pd(t.lines[i][c]);
    for (int i = 0; i < 4; ++i) l.area[i] = _mm_set1_pd(t.area[i]);
    for (int i = 0; i < 4; ++i) l.plain[i] = _mm_set1_epi32(t.plain[i]);
    l.perspective = t.perspective;
    l.gradients = t.gradients;
    l.clip = t.clip;
    return l;
}

// m[r][0] x + term + m[r][2], in the reference's order.
inline __m128d Affine(const Lanes& l, int r, __m128d term, __m128d x) {
    return _mm_add_pd(_mm_add_pd(_mm_mul_pd(l.m[r][0], x), term), l.m[r][2]);
}

// Fixed(v) of each lane whose position may lie in the plain box, in the low two 32-bit lanes:
// there it is at least 1, so the half is added whatever the sign.
inline __m128i FixedLanes(__m128d v) {
    const __m128d scaled = _mm_mul_pd(v, _mm_set1_pd(static_cast<double>(kPositionOne)));
    return _mm_cvttpd_epi32(_mm_add_pd(scaled, _mm_set1_pd(0.5)));
}

inline __m128i InBox(__m128i v, __m128i low, __m128i high) {
    return _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi32(low, v), _mm_cmpgt_epi32(v, high)), _mm_set1_epi32(-1));
}

// Whether a smoothed perspective pixel at `at` is wholly covered along axis r, as the reference
// finds it: TwiceInside squared at least the squared gradient.
inline __m128d WhollyCovered(const Lanes& l, int r, __m128d at, __m128d low, __m128d high, __m128d ww) {
    const __m128d inside = _mm_add_pd(
        _mm_mul_pd(_mm_set1_pd(2.0), _mm_min_pd(_mm_sub_pd(at, low), _mm_sub_pd(high, at))), _mm_set1_pd(1.0));
    const __m128d a = _mm_sub_pd(l.m[r][0], _mm_mul_pd(l.m[2][0], at));
    const __m128d b = _mm_sub_pd(l.m[r][1], _mm_mul_pd(l.m[2][1], at));
    const __m128d gradient = _mm_div_pd(_mm_add_pd(_mm_mul_pd(a, a), _mm_mul_pd(b, b)), ww);
    return _mm_and_pd(_mm_cmpgt_pd(inside, _mm_setzero_pd()), _mm_cmpge_pd(_mm_mul_pd(inside, inside), gradient));
}

// The positions of pixels x and x + 1 in the low two lanes of px and py; true when both are plain.
bool PlainPair(const Lanes& l, int x, __m128i& px, __m128i& py) {
    const __m128d xs = _mm_add_pd(_mm_set1_pd(static_cast<double>(x)), _mm_set_pd(1.0, 0.0));
    __m128d sx = Affine(l, 0, l.termX, xs), sy = Affine(l, 1, l.termY, xs);
    __m128d ok = _mm_castsi128_pd(_mm_set1_epi32(-1));
    __m128d w = _mm_setzero_pd();
    if (l.perspective) {
        w = Affine(l, 2, l.termW, xs);
        ok = _mm_cmpgt_pd(w, _mm_setzero_pd());
        sx = _mm_div_pd(sx, w);
        sy = _mm_div_pd(sy, w);
    }
    if (l.clip) {
        const __m128d tolerance = _mm_set1_pd(-kClipTolerance);
        for (const auto& line : l.lines) {
            const __m128d v = _mm_add_pd(_mm_add_pd(_mm_mul_pd(line[0], sx), _mm_mul_pd(line[1], sy)), line[2]);
            ok = _mm_and_pd(ok, _mm_cmpnlt_pd(v, tolerance));
        }
    }
    if (_mm_movemask_pd(ok) != 0x3) return false;
    // The box lies inside the reach, and a position out of 32 bits (or not a number) converts to
    // the lowest lane value, below it.
    px = FixedLanes(sx);
    py = FixedLanes(sy);
    const __m128i box = _mm_and_si128(InBox(px, l.plain[0], l.plain[1]), InBox(py, l.plain[2], l.plain[3]));
    if ((_mm_movemask_ps(_mm_castsi128_ps(box)) & 0x3) != 0x3) return false;
    if (!l.gradients) return true;
    const __m128d scale = _mm_set1_pd(1.0 / static_cast<double>(kPositionOne));
    const __m128d atX = _mm_mul_pd(_mm_cvtepi32_pd(px), scale), atY = _mm_mul_pd(_mm_cvtepi32_pd(py), scale);
    const __m128d ww = _mm_mul_pd(w, w);
    const __m128d covered = _mm_and_pd(WhollyCovered(l, 0, atX, l.area[0], l.area[1], ww),
                                       WhollyCovered(l, 1, atY, l.area[2], l.area[3], ww));
    return _mm_movemask_pd(covered) == 0x3;
}

// The positions of pixels x .. x + 3; true when all four are plain samples.
bool PlainPositions(const Lanes& l, int x, __m128i& px, __m128i& py) {
    __m128i pxLow, pyLow, pxHigh, pyHigh;
    if (!PlainPair(l, x, pxLow, pyLow) || !PlainPair(l, x + 2, pxHigh, pyHigh)) return false;
    px = _mm_unpacklo_epi64(pxLow, pxHigh);
    py = _mm_unpacklo_epi64(pyLow, pyHigh);
    return true;
}

// Four plain samples at positions px, py into out; the taps `ahead` bytes on are fetched into the
// cache.
void SampleFour(const Ipp8u* src, int step, __m128i px, __m128i py, Ipp8u* out, std::ptrdiff_t ahead) {
    const __m128i wx = NeighbourWeights(px), wy = NeighbourWeights(py);
    alignas(16) int32_t weightX[kLanes], weightY[kLanes], column[kLanes], row[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(weightX), wx);
    _mm_store_si128(reinterpret_cast<__m128i*>(weightY), wy);
    _mm_store_si128(reinterpret_cast<__m128i*>(column), _mm_srai_epi32(px, kPositionBits));
    _mm_store_si128(reinterpret_cast<__m128i*>(row), _mm_srai_epi32(py, kPositionBits));
    Prefetch(RowAt(src, step, row[0]) + 4 * static_cast<std::ptrdiff_t>(column[0]), ahead, step);
    __m128i values[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        const Ipp8u* p0 = RowAt(src, step, row[k]) + 4 * static_cast<std::ptrdiff_t>(column[k]);
        values[k] = BilinearSse2Channels(p0, p0 + step, weightX[k], weightY[k]);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(_mm_packs_epi32(values[0], values[1]), _mm_packs_epi32(values[2], values[3])));
}

}  // namespace

bool WarpBlockSse2(const WarpPlan& plan, const WarpBlock& block) {
    Lanes lanes = LanesOf(plan);
    const Ipp8u* src = plan.job.src;
    const int step = plan.job.srcStep;
    const std::ptrdiff_t ahead = PrefetchDistance(plan);
    const auto startRow = [&](const RowTerms& terms) {
        lanes.termX = _mm_set1_pd(terms.x);
        lanes.termY = _mm_set1_pd(terms.y);
        lanes.termW = _mm_set1_pd(terms.w);
    };
    const auto group = [&](int x, Ipp8u* out) {
        __m128i px, py;
        if (!PlainPositions(lanes, x, px, py)) return false;
        SampleFour(src, step, px, py, out, ahead);
        return true;
    };
    return WarpBlockByGroups<kLanes>(plan, block, startRow, group);
}

}  // namespace kxipp
