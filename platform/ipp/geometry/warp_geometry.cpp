// The geometry of the warps: quadrilaterals, their edges, and the maps between them.
#include "geometry/warp_geometry.h"

#include <cmath>
#include <utility>

namespace kxipp {

namespace {

// A projective map has nine coefficients; with the last fixed at 1, eight are left, matched by two
// equations from each of four point pairs.
constexpr int kUnknowns = 8;

// The turn at b on the way from a to c, as a signed area: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0
// = 1, the reverse turn is negative, and collinear points give 0.
double Cross(const Point a, const Point b, const Point c) {
    return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
}

// The orientation of a convex quadrilateral: +1 or -1.
double Orientation(const Point quad[4]) { return Cross(quad[0], quad[1], quad[2]) > 0 ? 1.0 : -1.0; }

// Gaussian elimination with partial pivoting of a[i][0..n) x = a[i][n].
bool Solve(double a[kUnknowns][kUnknowns + 1], double x[kUnknowns]) {
    for (int col = 0; col < kUnknowns; ++col) {
        int pivot = col;
        for (int r = col + 1; r < kUnknowns; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // Written as a negation so that a NaN pivot is refused along with a zero one.
        if (!(std::fabs(a[pivot][col]) > 0.0)) return false;
        std::swap(a[col], a[pivot]);
        for (int r = col + 1; r < kUnknowns; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int c = col; c <= kUnknowns; ++c) a[r][c] -= f * a[col][c];
        }
    }
    // Back substitution runs upwards because row r needs every x after it; the pivot test has
    // already ruled out a zero a[r][r].
    for (int r = kUnknowns - 1; r >= 0; --r) {
        double sum = a[r][kUnknowns];
        for (int c = r + 1; c < kUnknowns; ++c) sum -= a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
    return true;
}

bool IsFiniteMap(const Map m) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!std::isfinite(m[r][c])) return false;
    return true;
}

}  // namespace

bool IsConvexQuad(const Point quad[4]) {
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(quad[i][0]) || !std::isfinite(quad[i][1])) return false;
    }
    const double sign = Orientation(quad);
    // The first corner sets the sign the others must share, so either winding passes, while a
    // straight corner (0) or a self-crossing outline (mixed signs) fails.
    for (int i = 0; i < 4; ++i) {
        if (!(sign * Cross(quad[i], quad[(i + 1) % 4], quad[(i + 2) % 4]) > 0.0)) return false;
    }
    return true;
}

// Needs distinct neighbouring vertices, since each edge's length is a divisor. For a
// counter-clockwise edge (0,0) to (4,0) the line is {0, 1, 0}, which puts (1,3) at distance 3
// inside.
void EdgeLinesOf(const Point quad[4], EdgeLines lines) {
    const double sign = Orientation(quad);
    for (int i = 0; i < 4; ++i) {
        const Point& p = quad[i];
        const Point& q = quad[(i + 1) % 4];
        const double length = std::hypot(q[0] - p[0], q[1] - p[1]);
        // Inside lies to the left of a counter-clockwise edge.
        lines[i][0] = -sign * (q[1] - p[1]) / length;
        lines[i][1] = sign * (q[0] - p[0]) / length;
        lines[i][2] = -(lines[i][0] * p[0] + lines[i][1] * p[1]);
    }
}

bool AffineFromTriangles(const Point from[3], const Point to[3], Map m) {
    const double e1x = from[1][0] - from[0][0], e1y = from[1][1] - from[0][1];
    const double e2x = from[2][0] - from[0][0], e2y = from[2][1] - from[0][1];
    const double det = e1x * e2y - e2x * e1y;
    if (!(std::fabs(det) > 0.0)) return false;
    for (int r = 0; r < 2; ++r) {
        const double f1 = to[1][r] - to[0][r], f2 = to[2][r] - to[0][r];
        // Cramer's rule on the two edge vectors leaving point 0; the offset below then pins point
        // 0 to its target.
        m[r][0] = (f1 * e2y - f2 * e1y) / det;
        m[r][1] = (f2 * e1x - f1 * e2x) / det;
        m[r][2] = to[0][r] - m[r][0] * from[0][0] - m[r][1] * from[0][1];
    }
    m[2][0] = m[2][1] = 0.0;
    m[2][2] = 1.0;
    // A tiny but nonzero determinant can still overflow the quotients.
    return IsFiniteMap(m);
}

void AffineMap(const double coeffs[2][3], Map m) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = coeffs[r][c];
    m[2][0] = m[2][1] = 0.0;
    m[2][2] = 1.0;
}

// The inverse must be a different array from m, whose entries are still read after the first
// writes. The bottom row of m is taken to be 0, 0, 1.
bool InvertAffine(const Map m, Map inverse) {
    if (!IsFiniteMap(m)) return false;
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Finite entries can multiply to an infinite determinant, which would turn the quotients into
    // zeros that pass the final check.
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) return false;
    inverse[0][0] = m[1][1] / det;
    inverse[0][1] = -m[0][1] / det;
    inverse[1][0] = -m[1][0] / det;
    inverse[1][1] = m[0][0] / det;
    // Undoes the offset after the linear part: scale 2 with offset 6 inverts to scale 0.5 with
    // offset -3.
    inverse[0][2] = -(inverse[0][0] * m[0][2] + inverse[0][1] * m[1][2]);
    inverse[1][2] = -(inverse[1][0] * m[0][2] + inverse[1][1] * m[1][2]);
    inverse[2][0] = inverse[2][1] = 0.0;
    inverse[2][2] = 1.0;
    return IsFiniteMap(inverse);
}

bool PerspectiveFromQuads(const Point from[4], const Point to[4], Map m) {
    // x' (g x + h y + 1) = a x + b y + c and y' (g x + h y + 1) = d x + e y + f for each pair.
    double a[kUnknowns][kUnknowns + 1];
    for (int i = 0; i < 4; ++i) {
        const double x = from[i][0], y = from[i][1], u = to[i][0], v = to[i][1];
        const double rowU[kUnknowns + 1] = {x, y, 1, 0, 0, 0, -u * x, -u * y, u};
        const double rowV[kUnknowns + 1] = {0, 0, 0, x, y, 1, -v * x, -v * y, v};
        for (int c = 0; c <= kUnknowns; ++c) {
            a[2 * i][c] = rowU[c];
            a[2 * i + 1][c] = rowV[c];
        }
    }
    double k[kUnknowns];
    if (!Solve(a, k)) return false;
    const double cx = (from[0][0] + from[1][0] + from[2][0] + from[3][0]) / 4.0;
    const double cy = (from[0][1] + from[1][1] + from[2][1] + from[3][1]) / 4.0;
    // Negating all nine coefficients leaves the map unchanged but flips the sign of w, which
    // MapPoint requires to be positive. With k[6] = -1, k[7] = 0 and cx = 3, w is -2 and becomes
    // 2.
    const double scale = k[6] * cx + k[7] * cy + 1.0 < 0.0 ? -1.0 : 1.0;
    const double values[9] = {k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], 1.0};
    for (int i = 0; i < 9; ++i) m[i / 3][i % 3] = scale * values[i];
    return IsFiniteMap(m);
}

bool MapPoint(const Map m, double x, double y, double& outX, double& outY) {
    const double w = m[2][0] * x + m[2][1] * y + m[2][2];
    // Also refuses a NaN w. The outputs stay untouched here, but may hold non-finite values when
    // the last check fails, so use them only on true.
    if (!(w > 0.0)) return false;
    outX = (m[0][0] * x + m[0][1] * y + m[0][2]) / w;
    outY = (m[1][0] * x + m[1][1] * y + m[1][2]) / w;
    return std::isfinite(outX) && std::isfinite(outY);
}

}  // namespace kxipp
