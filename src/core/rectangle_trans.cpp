/*
 * Maps a point from the quadrilateral q0 to q3 into the rectangle spanned by s0, s1 and s3, using
 * its distances to the quadrilateral's edges. The left distance sets x and the top distance sets
 * y. One form divides by the average width and height and keeps fractions; the other divides by
 * the sum of the two opposite distances and truncates to whole pixels.
 */
#include <rastrelle/geometry.h>

#include "core/float_to_int.h"
#include "core/quad_frame.h"

using namespace rastrelle;

namespace {

// Span from one corner coordinate to another, exact in double for every int pair.
double Span(int from, int to) { return static_cast<double>(int64_t{to} - from); }

}  // namespace

int RectangleTransF(tagPOINT& s0, tagPOINT& s1, tagPOINT&, tagPOINT& s3, tagPOINT& q0, tagPOINT& q1, tagPOINT& q2,
                    tagPOINT& q3, int px, int py, double& outX, double& outY) {
    const QuadFrame quad(TRANSFORM_POINTS{q0, q1, q2, q3});
    __m128d left, top;
    quad.SignedLeftTop(quad.Of(px, py), left, top);
    outX = s0.x + Span(s0.x, s1.x) * Lane0(left) / quad.AverageWidth();
    outY = s0.y + Span(s0.y, s3.y) * Lane0(top) / quad.AverageHeight();
    return 1;
}

int RectangleTrans(tagPOINT& s0, tagPOINT& s1, tagPOINT&, tagPOINT& s3, tagPOINT& q0, tagPOINT& q1, tagPOINT& q2,
                   tagPOINT& q3, int px, int py, int& outX, int& outY) {
    const EdgeDistances d = QuadFrame(TRANSFORM_POINTS{q0, q1, q2, q3}).Of(px, py);
    const double top = Lane0(d.top), right = Lane0(d.right), bottom = Lane0(d.bottom), left = Lane0(d.left);
    // A zero distance to any one edge gives (0, 0), not an interpolated position, and the result
    // is still 1.
    if (top == 0 || right == 0 || bottom == 0 || left == 0) {
        outX = 0;
        outY = 0;
        return 1;
    }
    // With s0.x 10, s1.x 110, left 1 and right 3 this is 10 + 100 * 1 / 4 = 35.
    outX = TruncToInt(s0.x + Span(s0.x, s1.x) * left / (right + left));
    outY = TruncToInt(s0.y + Span(s0.y, s3.y) * top / (bottom + top));
    return 1;
}
