// Distances that place points relative to a quadrilateral: the law-of-cosines distance of a
// point from an edge's line, the quadrilateral's mean edge lengths, and the signed distances
// from its left and top edges that the warp maps onto a source region. Everything is in double
// precision, two points at a time in the SSE2 lanes (a single point uses lane 0), with the
// same operations in the same order as for one value. Coordinate differences are exact; their
// squares and sums are exact as integers would be wherever they stay below 2^53, and never
// overflow.
#pragma once

#include <rastrelle/geometry.h>

#include <emmintrin.h>

#include <cmath>
#include <cstdint>

namespace rastrelle {

inline double Square(int64_t d) {
    const auto value = static_cast<double>(d);
    return value * value;
}

inline double PointDistance(int x1, int y1, int x2, int y2) {
    return std::sqrt(Square(int64_t{x2} - x1) + Square(int64_t{y2} - y1));
}

// Heights over side c of the triangles whose other sides from c's first and second end are a
// and b; 0 for c = 0 and where rounding makes the squared height negative.
inline __m128d HeightOverSide(__m128d a, __m128d b, double c) {
    if (c == 0) return _mm_setzero_pd();
    const __m128d aa = _mm_mul_pd(a, a);
    const __m128d t = _mm_div_pd(_mm_add_pd(_mm_set1_pd(c * c), _mm_sub_pd(aa, _mm_mul_pd(b, b))), _mm_set1_pd(2 * c));
    const __m128d h2 = _mm_sub_pd(aa, _mm_mul_pd(t, t));
    return _mm_andnot_pd(_mm_cmplt_pd(h2, _mm_setzero_pd()), _mm_sqrt_pd(h2));
}

inline double Lane0(__m128d v) { return _mm_cvtsd_f64(v); }

// Distances of points from the lines through the four edges, one point per lane.
struct EdgeDistances {
    __m128d top;
    __m128d right;
    __m128d bottom;
    __m128d left;
};

class QuadFrame {
public:
    explicit QuadFrame(const TRANSFORM_POINTS& points);

    // Mean of the top and bottom edge lengths, and of the left and right ones.
    double AverageWidth() const { return avgW_; }
    double AverageHeight() const { return avgH_; }
    bool Degenerate() const;

    const TRANSFORM_POINTS& Corners() const { return corners_; }

    // Edge distances of points from their distances to the corners.
    EdgeDistances FromCorners(__m128d toLeftTop, __m128d toRightTop, __m128d toRightBottom,
                              __m128d toLeftBottom) const {
        return {HeightOverSide(toLeftTop, toRightTop, top_), HeightOverSide(toRightTop, toRightBottom, right_),
                HeightOverSide(toRightBottom, toLeftBottom, bottom_), HeightOverSide(toLeftBottom, toLeftTop, left_)};
    }
    // Edge distances of one point, in lane 0.
    EdgeDistances Of(int px, int py) const;

    // The distance from the left edge, negative beyond it, and from the top edge likewise: a
    // point farther than the mean width from the right edge lies beyond the left one.
    void SignedLeftTop(const EdgeDistances& d, __m128d& left, __m128d& top) const {
        left = NegatedBeyond(d.left, d.right, farW_);
        top = NegatedBeyond(d.top, d.bottom, farH_);
    }

private:
    static __m128d NegatedBeyond(__m128d distance, __m128d opposite, __m128d far) {
        const __m128d sign = _mm_and_pd(_mm_cmpgt_pd(opposite, far), _mm_set1_pd(-0.0));
        return _mm_xor_pd(distance, sign);
    }

    TRANSFORM_POINTS corners_;
    double top_;
    double right_;
    double bottom_;
    double left_;
    double avgW_;
    double avgH_;
    __m128d farW_;  // mean width and height with the tolerance of a point on an edge
    __m128d farH_;
};

}  // namespace rastrelle
