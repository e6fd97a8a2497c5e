// The AVX2 form of a warp's row: four positions mapped at once, in the operations of the
// reference, and four plain samples blended in 16-bit lanes.
#include "geometry/warp_rows.h"

#include <immintrin.h>

namespace kxipp {

namespace {

constexpr int kLanes = 4;

// What the row's lanes share, broadcast.
struct Lanes {
    __m256d m[3][3];
    __m256d termX, termY, termW;  // of the row in hand
    __m256d lowX, highX, lowY, highY;  // the reach
    __m256d lines[4][3];
    __m256d areaX0, areaX1, areaY0, areaY1;
    __m128i plainX0, plainX1, plainY0, plainY1;
    bool perspective, gradients, clip;
};

KXIPP_AVX2 Lanes LanesOf(const WarpPlan& plan) {
    const WarpJob& job = plan.job;
    const SampleArea& a = job.area;
    Lanes l;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) l.m[r][c] = _mm256_set1_pd(job.toSource[r][c]);
    l.lowX = _mm256_set1_pd(a.x0 - kWarpReach);
    l.highX = _mm256_set1_pd(a.x1 + kWarpReach);
    l.lowY = _mm256_set1_pd(a.y0 - kWarpReach);
    l.highY = _mm256_set1_pd(a.y1 + kWarpReach);
    l.clip = job.clip != nullptr;
    for (int i = 0; i < 4 && l.clip; ++i)
        for (int c = 0; c < 3; ++c) l.lines[i][c] = _mm256_set1_pd(plan.clip[i][c]);
    l.areaX0 = _mm256_set1_pd(a.x0);
    l.areaX1 = _mm256_set1_pd(a.x1);
    l.areaY0 = _mm256_set1_pd(a.y0);
    l.areaY1 = _mm256_set1_pd(a.y1);
    l.plainX0 = _mm_set1_epi32(LaneBound(plan.plainX0));
    l.plainX1 = _mm_set1_epi32(LaneBound(plan.plainX1));
    l.plainY0 = _mm_set1_epi32(LaneBound(plan.plainY0));
    l.plainY1 = _mm_set1_epi32(LaneBound(plan.plainY1));
    l.perspective = !plan.affine;
    l.gradients = l.perspective && job.smooth;
    return l;
}

// m[r][0] x + term + m[r][2], in the reference's order.
KXIPP_AVX2 inline __m256d Affine(const Lanes& l, int r, __m256d term, __m256d x) {
    return _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.m[r][0], x), term), l.m[r][2]);
}

KXIPP_AVX2 inline __m256d Within(__m256d v, __m256d low, __m256d high) {
    return _mm256_and_pd(_mm256_cmp_pd(v, low, _CMP_GE_OQ), _mm256_cmp_pd(v, high, _CMP_LE_OQ));
}

// Fixed(v) of each lane that passed the reach.
KXIPP_AVX2 inline __m128i FixedLanes(__m256d v) {
    const __m256d scaled = _mm256_mul_pd(v, _mm256_set1_pd(static_cast<double>(kPositionOne)));
    const __m256d negative = _mm256_cmp_pd(scaled, _mm256_setzero_pd(), _CMP_LT_OQ);
    const __m256d half = _mm256_blendv_pd(_mm256_set1_pd(0.5), _mm256_set1_pd(-0.5), negative);
    return _mm256_cvttpd_epi32(_mm256_add_pd(scaled, half));
}

KXIPP_AVX2 inline __m128i InBox(__m128i v, __m128i low, __m128i high) {
    return _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi32(low, v), _mm_cmpgt_epi32(v, high)), _mm_set1_epi32(-1));
}

// Whether a smoothed perspective pixel at atX, whose map has denominator w, is wholly covered
// along one axis r: TwiceInside squared at least the squared gradient, as the reference finds it.
KXIPP_AVX2 inline __m256d WhollyCovered(const Lanes& l, int r, __m256d at, __m256d low, __m256d high, __m256d ww) {
    const __m256d inside = _mm256_add_pd(
        _mm256_mul_pd(_mm256_set1_pd(2.0), _mm256_min_pd(_mm256_sub_pd(at, low), _mm256_sub_pd(high, at))),
        _mm256_set1_pd(1.0));
    const __m256d a = _mm256_sub_pd(l.m[r][0], _mm256_mul_pd(l.m[2][0], at));
    const __m256d b = _mm256_sub_pd(l.m[r][1], _mm256_mul_pd(l.m[2][1], at));
    const __m256d gradient = _mm256_div_pd(_mm256_add_pd(_mm256_mul_pd(a, a), _mm256_mul_pd(b, b)), ww);
    return _mm256_and_pd(_mm256_cmp_pd(inside, _mm256_setzero_pd(), _CMP_GT_OQ),
                         _mm256_cmp_pd(_mm256_mul_pd(inside, inside), gradient, _CMP_GE_OQ));
}

// The positions of pixels x .. x + 3 of the row; true when all four are plain samples.
KXIPP_AVX2 bool PlainPositions(const Lanes& l, int x, __m128i& px, __m128i& py) {
    const __m256d xs = _mm256_add_pd(_mm256_set1_pd(static_cast<double>(x)), _mm256_set_pd(3.0, 2.0, 1.0, 0.0));
    __m256d sx = Affine(l, 0, l.termX, xs), sy = Affine(l, 1, l.termY, xs);
    __m256d ok = _mm256_castsi256_pd(_mm256_set1_epi32(-1));
    __m256d w = _mm256_setzero_pd();
    if (l.perspective) {
        w = Affine(l, 2, l.termW, xs);
        ok = _mm256_cmp_pd(w, _mm256_setzero_pd(), _CMP_GT_OQ);
        sx = _mm256_div_pd(sx, w);
        sy = _mm256_div_pd(sy, w);
    }
    // The reach also turns away what is not finite.
    ok = _mm256_and_pd(ok, _mm256_and_pd(Within(sx, l.lowX, l.highX), Within(sy, l.lowY, l.highY)));
    if (l.clip) {
        const __m256d tolerance = _mm256_set1_pd(-kClipTolerance);
        for (const auto& line : l.lines) {
            const __m256d v = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(line[0], sx), _mm256_mul_pd(line[1], sy)), line[2]);
            ok = _mm256_and_pd(ok, _mm256_cmp_pd(v, tolerance, _CMP_NLT_UQ));
        }
    }
    if (_mm256_movemask_pd(ok) != 0xF) return false;
    px = FixedLanes(sx);
    py = FixedLanes(sy);
    const __m128i box = _mm_and_si128(InBox(px, l.plainX0, l.plainX1), InBox(py, l.plainY0, l.plainY1));
    if (_mm_movemask_ps(_mm_castsi128_ps(box)) != 0xF) return false;
    if (!l.gradients) return true;
    const __m256d scale = _mm256_set1_pd(1.0 / static_cast<double>(kPositionOne));
    const __m256d atX = _mm256_mul_pd(_mm256_cvtepi32_pd(px), scale), atY = _mm256_mul_pd(_mm256_cvtepi32_pd(py), scale);
    const __m256d ww = _mm256_mul_pd(w, w);
    const __m256d covered = _mm256_and_pd(WhollyCovered(l, 0, atX, l.areaX0, l.areaX1, ww),
                                          WhollyCovered(l, 1, atY, l.areaY0, l.areaY1, ww));
    return _mm256_movemask_pd(covered) == 0xF;
}

// Four plain samples at positions px, py into out.
KXIPP_AVX2 void SampleFour(const Ipp8u* src, int step, __m128i px, __m128i py, Ipp8u* out) {
    const __m128i wx = NeighbourWeights(px), wy = NeighbourWeights(py);
    const __m128i one = _mm_set1_epi32(kBilinearOne);
    // Weight pairs (first, second) as 16-bit halves of one lane.
    alignas(16) int32_t down[kLanes], column[kLanes], row[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(down), _mm_or_si128(_mm_sub_epi32(one, wy), _mm_slli_epi32(wy, 16)));
    _mm_store_si128(reinterpret_cast<__m128i*>(column), _mm_srai_epi32(px, kPositionBits));
    _mm_store_si128(reinterpret_cast<__m128i*>(row), _mm_srai_epi32(py, kPositionBits));
    const __m128i across = _mm_or_si128(_mm_sub_epi32(one, wx), _mm_slli_epi32(wx, 16));

    // Per pixel: the two rows' bytes as (upper, lower) pairs, the left and right tap of each
    // channel side by side: u.L0 l.L0 u.R0 l.R0 u.L1 ... u.R3 l.R3.
    const __m128i order = _mm_setr_epi8(0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15);
    const __m256i roundDown = _mm256_set1_epi32(1 << (kBilinearDownShift - 1));
    __m256i blended[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        const Ipp8u* p0 = RowAt(src, step, row[k]) + 4 * static_cast<std::ptrdiff_t>(column[k]);
        const __m128i taps = _mm_castpd_si128(_mm_loadh_pd(
            _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0))), reinterpret_cast<const double*>(p0 + step)));
        const __m256i pairs = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(taps, order));
        blended[k] = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairs, _mm256_set1_epi32(down[k])), roundDown),
                                       kBilinearDownShift);
    }
    // Columns blended down, as 16-bit (left, right) pairs: lane 0 holds channels 0 and 1 of two
    // pixels, lane 1 channels 2 and 3.
    const __m256i first = _mm256_packs_epi32(blended[0], blended[1]);
    const __m256i second = _mm256_packs_epi32(blended[2], blended[3]);
    const __m256i roundAcross = _mm256_set1_epi32(1 << (kBilinearAcrossShift - 1));
    const __m256i acrossFirst = _mm256_broadcastsi128_si256(_mm_unpacklo_epi32(across, across));
    const __m256i acrossSecond = _mm256_broadcastsi128_si256(_mm_unpackhi_epi32(across, across));
    const __m256i valuesFirst = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(first, acrossFirst), roundAcross), kBilinearAcrossShift);
    const __m256i valuesSecond = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(second, acrossSecond), roundAcross), kBilinearAcrossShift);
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(valuesFirst, valuesSecond), _mm256_setzero_si256());
    // Lane 0: channels 0 and 1 of the four pixels, lane 1 channels 2 and 3.
    const __m128i pixels = _mm_unpacklo_epi16(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
}

}  // namespace

KXIPP_AVX2 bool WarpBlockAvx2(const WarpPlan& plan, const WarpBlock& block) {
    const WarpJob& job = plan.job;
    Lanes lanes = LanesOf(plan);
    bool written = false;
    for (int y = block.top; y < block.bottom; ++y) {
        const WarpSpan span = block.Cut(y);
        const RowTerms terms(plan, y);
        lanes.termX = _mm256_set1_pd(terms.x);
        lanes.termY = _mm256_set1_pd(terms.y);
        lanes.termW = _mm256_set1_pd(terms.w);
        Ipp8u* row = RowAt(job.dst, job.dstStep, y);
        int x = span.begin;
        for (; x + kLanes <= span.end; x += kLanes) {
            __m128i px, py;
            if (PlainPositions(lanes, x, px, py)) {
                SampleFour(job.src, job.srcStep, px, py, row + 4 * static_cast<std::ptrdiff_t>(x));
                written = true;
            } else {
                written |= WarpPixelRun<Isa::Sse2>(plan, y, x, x + kLanes);
            }
        }
        written |= WarpPixelRun<Isa::Sse2>(plan, y, x, span.end);
    }
    return written;
}

}  // namespace kxipp
