// Plane geometry of the warps: quadrilateral tests and the maps fixed by three or four point pairs.
// Points are {x, y}; a map m sends (x, y) to ((m00 x + m01 y + m02) / w, (m10 x + m11 y + m12) / w)
// with w = m20 x + m21 y + m22 (0, 0, 1 for an affine map).
#pragma once

namespace kxipp {

using Point = double[2];
using Map = double[3][3];

// Four finite vertices turning the same way at every corner, none straight (no triangle, line or
// point).
bool IsConvexQuad(const Point quad[4]);

// The lines through the edges of a convex quadrilateral, {a, b, c} with a^2 + b^2 = 1, signed so
// that a x + b y + c is the distance of (x, y) inside the edge.
using EdgeLines = double[4][3];
void EdgeLinesOf(const Point quad[4], EdgeLines lines);

// The affine map of the first three points of from onto those of to (false when they are collinear).
bool AffineFromTriangles(const Point from[3], const Point to[3], Map m);

// The affine map given as two rows of coefficients, and its inverse (false when it is singular or
// not finite).
void AffineMap(const double coeffs[2][3], Map m);
bool InvertAffine(const Map m, Map inverse);

// The projective map of the four points of from onto those of to, scaled so that w > 0 at from's
// centre (false when no such map exists).
bool PerspectiveFromQuads(const Point from[4], const Point to[4], Map m);

// Where the map sends (x, y); false when the point has no image (w <= 0 or not finite).
bool MapPoint(const Map m, double x, double y, double& outX, double& outY);

}  // namespace kxipp
