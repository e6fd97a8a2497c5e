/*
 * Measures a quadrilateral's edges once, so that later point queries need only the distances to
 * its corners.
 */
#include "core/quad_frame.h"

namespace rastrelle {

namespace {

// Keeps a point lying on an edge from being taken as beyond it through rounding.
constexpr double kTolerance = 0.0001;

double EdgeLength(const tagPOINT& from, const tagPOINT& to) { return PointDistance(from.x, from.y, to.x, to.y); }

__m128d DistanceTo(int px, int py, const tagPOINT& corner) {
    return _mm_set1_pd(PointDistance(px, py, corner.x, corner.y));
}

}  // namespace

// Members initialise in the order the class declares them: edges, then means, then limits. Each
// group reads the one before, so that order must stay.
QuadFrame::QuadFrame(const TRANSFORM_POINTS& points)
    : corners_(points),
      top_(EdgeLength(points.ptLeftTop, points.ptRightTop)),
      right_(EdgeLength(points.ptRightTop, points.ptRightBottom)),
      bottom_(EdgeLength(points.ptRightBottom, points.ptLeftBottom)),
      left_(EdgeLength(points.ptLeftBottom, points.ptLeftTop)),
      avgW_((top_ + bottom_) / 2),
      avgH_((left_ + right_) / 2),
      farW_(_mm_set1_pd(avgW_ + kTolerance)),
      farH_(_mm_set1_pd(avgH_ + kTolerance)) {}

bool QuadFrame::Degenerate() const {
    constexpr double kMinimumExtent = 0.0001;
    // The means are divisors in the warp's scale, so tiny ones are refused; the negated test would
    // also catch a NaN.
    return !(avgW_ >= kMinimumExtent && avgH_ >= kMinimumExtent);
}

// Both lanes receive the same point, and callers read lane 0.
EdgeDistances QuadFrame::Of(int px, int py) const {
    return FromCorners(DistanceTo(px, py, corners_.ptLeftTop), DistanceTo(px, py, corners_.ptRightTop),
                       DistanceTo(px, py, corners_.ptRightBottom), DistanceTo(px, py, corners_.ptLeftBottom));
}

}  // namespace rastrelle
