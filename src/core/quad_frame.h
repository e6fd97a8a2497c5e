// Distances that place a point relative to a quadrilateral: the law-of-cosines distance of a
// point from an edge's line, the quadrilateral's mean edge lengths, and the signed distances
// from its left and top edges that the warp maps onto a source region. Squared lengths are
// formed in 64-bit integers, everything after them in double precision.
#pragma once

#include <rastrelle/geometry.h>

#include <cmath>
#include <cstdint>

namespace rastrelle {

inline double Square(int64_t d) {
    const auto value = static_cast<double>(d);
    return value * value;
}

inline double SquaredLength(int64_t dx, int64_t dy) { return Square(dx) + Square(dy); }

inline double PointDistance(int x1, int y1, int x2, int y2) {
    return std::sqrt(SquaredLength(int64_t{x2} - x1, int64_t{y2} - y1));
}

// Height over side c of the triangle whose other sides from c's first and second end are a
// and b; 0 for c = 0 and where rounding makes the squared height negative.
inline double HeightOverSide(double a, double b, double c) {
    if (c == 0) return 0;
    const double t = (c * c + (a * a - b * b)) / (2 * c);
    const double h2 = a * a - t * t;
    return h2 < 0 ? 0 : std::sqrt(h2);
}

// Distances of a point from the lines through the four edges.
struct EdgeDistances {
    double top;
    double right;
    double bottom;
    double left;
};

class QuadFrame {
public:
    explicit QuadFrame(const TRANSFORM_POINTS& points);

    // Mean of the top and bottom edge lengths, and of the left and right ones.
    double AverageWidth() const { return avgW_; }
    double AverageHeight() const { return avgH_; }
    bool Degenerate() const;

    const TRANSFORM_POINTS& Corners() const { return corners_; }

    // Edge distances of a point from its distances to the corners.
    EdgeDistances FromCorners(double toLeftTop, double toRightTop, double toRightBottom,
                              double toLeftBottom) const {
        return {HeightOverSide(toLeftTop, toRightTop, top_), HeightOverSide(toRightTop, toRightBottom, right_),
                HeightOverSide(toRightBottom, toLeftBottom, bottom_), HeightOverSide(toLeftBottom, toLeftTop, left_)};
    }
    EdgeDistances Of(int px, int py) const;

    // The distance from the left edge, negative beyond it, and from the top edge likewise: a
    // point farther than the mean width from the right edge lies beyond the left one.
    void SignedLeftTop(const EdgeDistances& d, double& left, double& top) const {
        constexpr double kTolerance = 0.0001;
        left = d.right > avgW_ + kTolerance ? -d.left : d.left;
        top = d.bottom > avgH_ + kTolerance ? -d.top : d.top;
    }

private:
    TRANSFORM_POINTS corners_;
    double top_;
    double right_;
    double bottom_;
    double left_;
    double avgW_;
    double avgH_;
};

}  // namespace rastrelle
