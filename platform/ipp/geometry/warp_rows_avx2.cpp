// The AVX2 form of a warp's rows: eight pixels a step, their positions mapped four at once in the
// operations of the reference, and sampled four at a time in 16-bit lanes.
#include "geometry/warp_rows.h"

#include <immintrin.h>

namespace kxipp {

namespace {

constexpr int kLanes = 4;

// What the row's lanes share, broadcast.
struct Lanes {
    __m256d m[3][3];
    __m256d termX, termY, termW;  // of the row in hand
    __m256d lines[4][3];
    __m256d area[4];  // x0, x1, y0, y1
    __m256i plainLow, plainHigh;  // the plain box: x bounds in the low half, y bounds in the high one
    bool perspective, gradients, clip;
};

KXIPP_AVX2 Lanes LanesOf(const WarpPlan& plan) {
    const LaneTerms t(plan);
    Lanes l;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) l.m[r][c] = _mm256_set1_pd(t.m[r][c]);
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) l.lines[i][c] = _mm256_set1_pd(t.lines[i][c]);
    for (int i = 0; i < 4; ++i) l.area[i] = _mm256_set1_pd(t.area[i]);
    l.plainLow = _mm256_setr_m128i(_mm_set1_epi32(t.plain[0]), _mm_set1_epi32(t.plain[2]));
    l.plainHigh = _mm256_setr_m128i(_mm_set1_epi32(t.plain[1]), _mm_set1_epi32(t.plain[3]));
    l.perspective = t.perspective;
    l.gradients = t.gradients;
    l.clip = t.clip;
    return l;
}

// m[r][0] x + term + m[r][2], in the reference's order.
KXIPP_AVX2 inline __m256d Affine(const Lanes& l, int r, __m256d term, __m256d x) {
    return _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(l.m[r][0], x), term), l.m[r][2]);
}

// Fixed(v) of each lane whose position may lie in the plain box: there it is at least 1, so the
// half is added whatever the sign.
KXIPP_AVX2 inline __m128i FixedLanes(__m256d v) {
    const __m256d scaled = _mm256_mul_pd(v, _mm256_set1_pd(static_cast<double>(kPositionOne)));
    return _mm256_cvttpd_epi32(_mm256_add_pd(scaled, _mm256_set1_pd(0.5)));
}

// Whether a smoothed perspective pixel at `at`, whose map has denominator w, is wholly covered
// along axis r, as the reference finds it: TwiceInside squared at least the squared gradient.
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

// The positions of pixels x .. x + 3 of the row, px in the low half of the result and py in the
// high half; false when any of them is not a plain sample.
KXIPP_AVX2 bool PlainPositions(const Lanes& l, int x, __m256i& positions) {
    const __m256d xs = _mm256_add_pd(_mm256_set1_pd(static_cast<double>(x)), _mm256_set_pd(3.0, 2.0, 1.0, 0.0));
    __m256d sx = Affine(l, 0, l.termX, xs), sy = Affine(l, 1, l.termY, xs);
    __m256d w = _mm256_setzero_pd();
    if (l.perspective) {
        w = Affine(l, 2, l.termW, xs);
        if (_mm256_movemask_pd(_mm256_cmp_pd(w, _mm256_setzero_pd(), _CMP_GT_OQ)) != 0xF) return false;
        sx = _mm256_div_pd(sx, w);
        sy = _mm256_div_pd(sy, w);
    }
    // The box lies inside the reach, and a position out of 32 bits (or not a number) converts to
    // the lowest lane value, below it.
    positions = _mm256_setr_m128i(FixedLanes(sx), FixedLanes(sy));
    const __m256i outside =
        _mm256_or_si256(_mm256_cmpgt_epi32(l.plainLow, positions), _mm256_cmpgt_epi32(positions, l.plainHigh));
    if (!_mm256_testz_si256(outside, outside)) return false;
    if (l.clip) {
        const __m256d tolerance = _mm256_set1_pd(-kClipTolerance);
        __m256d inside = _mm256_castsi256_pd(_mm256_set1_epi32(-1));
        for (const auto& line : l.lines) {
            const __m256d v =
                _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(line[0], sx), _mm256_mul_pd(line[1], sy)), line[2]);
            inside = _mm256_and_pd(inside, _mm256_cmp_pd(v, tolerance, _CMP_NLT_UQ));
        }
        if (_mm256_movemask_pd(inside) != 0xF) return false;
    }
    if (!l.gradients) return true;
    const __m256d scale = _mm256_set1_pd(1.0 / static_cast<double>(kPositionOne));
    const __m256d atX = _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(positions)), scale);
    const __m256d atY = _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(positions, 1)), scale);
    const __m256d ww = _mm256_mul_pd(w, w);
    const __m256d covered = _mm256_and_pd(WhollyCovered(l, 0, atX, l.area[0], l.area[1], ww),
                                          WhollyCovered(l, 1, atY, l.area[2], l.area[3], ww));
    return _mm256_movemask_pd(covered) == 0xF;
}

// Two pixels' upper and lower taps (8 bytes each: left pixel, right pixel) as 16-bit lanes, the
// first pixel in the low 128 bits.
KXIPP_AVX2 inline __m256i TapWords(const Ipp8u* first, const Ipp8u* second) {
    const __m128i taps =
        _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first))),
                                      reinterpret_cast<const double*>(second)));
    return _mm256_cvtepu8_epi16(taps);
}

// Four plain samples at the positions (px low, py high) into out; the taps `ahead` bytes on are
// fetched into the cache.
//
// Down the columns the blend of kBilinearDownShift is, with d = lower - upper,
//   (upper (1 - wy) + lower wy + round) >> 7 = upper 2^7 + ((d wy + 2^6) >> 7)
//                                            = upper 2^7 + ((d 2^7) (2 wy) + 2^14) >> 15,
// one rounding 16-bit multiply, exact as long as 2 wy fits in 15 bits. The one weight that does
// not, wy = 1 (a fraction within 2/65536 of the lower row), gives the lower row itself: that row
// then serves as the upper tap with weight 0. Across, the multiply-add of the reference.
KXIPP_AVX2 void SampleFour(const Ipp8u* src, int step, __m256i positions, Ipp8u* out, std::ptrdiff_t ahead) {
    // Each lane's weight in both of its 16-bit halves: (fraction + 2) >> 2 as ((fraction >> 1) + 1) >> 1,
    // which cannot overflow 16 bits.
    const __m256i fractions = _mm256_shuffle_epi8(
        positions, _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13)));
    static_assert(kPositionBits - kBilinearWeightBits == 2);
    // wx in the low half, wy in the high one.
    const __m256i weights = _mm256_avg_epu16(_mm256_srli_epi16(fractions, 1), _mm256_setzero_si256());
    const __m256i whole = _mm256_srai_epi32(positions, kPositionBits);
    // 1 where wy is whole (bit 14 of the upper half).
    const __m128i lowerRow = _mm_srli_epi32(_mm256_extracti128_si256(weights, 1), 16 + kBilinearWeightBits);
    // Weight pairs: across as (1 - wx, wx) in 16-bit halves, down as 2 wy twice (2 wy = 2^15 reads
    // as -2^15, but only where the taps are the same row and d = 0).
    const __m256i across =
        _mm256_blend_epi16(_mm256_sub_epi16(_mm256_set1_epi16(kBilinearOne), weights), weights, 0xAA);
    const __m256i pairs = _mm256_blend_epi32(across, _mm256_slli_epi16(weights, 1), 0xF0);

    // Byte offsets of the upper and lower taps, in 64 bits.
    const __m256i stepLanes = _mm256_set1_epi64x(step);
    const __m256i columns = _mm256_cvtepi32_epi64(_mm256_castsi256_si128(whole));
    const __m256i rows = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(whole, 1));
    const __m256i base = _mm256_add_epi64(_mm256_mul_epi32(rows, stepLanes), _mm256_slli_epi64(columns, 2));
    const __m256i skip =
        _mm256_and_si256(_mm256_sub_epi64(_mm256_setzero_si256(), _mm256_cvtepi32_epi64(lowerRow)), stepLanes);
    alignas(32) int64_t upper[kLanes], lower[kLanes];
    _mm256_store_si256(reinterpret_cast<__m256i*>(upper), _mm256_add_epi64(base, skip));
    _mm256_store_si256(reinterpret_cast<__m256i*>(lower), _mm256_add_epi64(base, stepLanes));
    Prefetch(src + upper[0], ahead, step);

    // Per lane of 128 bits one pixel: 16-bit left taps of the four channels, then right taps.
    const __m256i interleave =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15));
    const __m256i roundAcross = _mm256_set1_epi32(1 << (kBilinearAcrossShift - 1));
    __m256i values[2];
    for (int k = 0; k < 2; ++k) {
        const int a = 2 * k, b = 2 * k + 1;
        const __m256i up = TapWords(src + upper[a], src + upper[b]);
        const __m256i low = TapWords(src + lower[a], src + lower[b]);
        const __m256i downWeights = _mm256_permutevar8x32_epi32(
            pairs, _mm256_setr_epi32(4 + a, 4 + a, 4 + a, 4 + a, 4 + b, 4 + b, 4 + b, 4 + b));
        const __m256i acrossWeights = _mm256_permutevar8x32_epi32(pairs, _mm256_setr_epi32(a, a, a, a, b, b, b, b));
        const __m256i columnsDown = _mm256_add_epi16(
            _mm256_slli_epi16(up, kBilinearMiddleBits),
            _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_sub_epi16(low, up), kBilinearMiddleBits), downWeights));
        values[k] = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(columnsDown, interleave), acrossWeights),
                             roundAcross),
            kBilinearAcrossShift);
    }
    // Lane 0: pixels 0 and 2, lane 1: pixels 1 and 3.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(values[0], values[1]), _mm256_setzero_si256());
    const __m128i pixels = _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
}

}  // namespace

KXIPP_AVX2 bool WarpBlockAvx2(const WarpPlan& plan, const WarpBlock& block) {
    Lanes lanes = LanesOf(plan);
    const Ipp8u* src = plan.job.src;
    const int step = plan.job.srcStep;
    const std::ptrdiff_t ahead = PrefetchDistance(plan);
    const auto startRow = [&](const RowTerms& terms) KXIPP_AVX2 {
        lanes.termX = _mm256_set1_pd(terms.x);
        lanes.termY = _mm256_set1_pd(terms.y);
        lanes.termW = _mm256_set1_pd(terms.w);
    };
    const auto group = [&](int x, Ipp8u* out) KXIPP_AVX2 {
        __m256i first, second;
        if (!PlainPositions(lanes, x, first) || !PlainPositions(lanes, x + kLanes, second)) return false;
        SampleFour(src, step, first, out, ahead);
        SampleFour(src, step, second, out + 4 * kLanes, ahead);
        return true;
    };
    return WarpBlockByGroups<2 * kLanes>(plan, block, startRow, group);
}

}  // namespace kxipp
