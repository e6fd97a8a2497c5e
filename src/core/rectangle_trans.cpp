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
    double left = 0, top = 0;
    quad.SignedLeftTop(quad.Of(px, py), left, top);
    outX = s0.x + Span(s0.x, s1.x) * left / quad.AverageWidth();
    outY = s0.y + Span(s0.y, s3.y) * top / quad.AverageHeight();
    return 1;
}

int RectangleTrans(tagPOINT& s0, tagPOINT& s1, tagPOINT&, tagPOINT& s3, tagPOINT& q0, tagPOINT& q1, tagPOINT& q2,
                   tagPOINT& q3, int px, int py, int& outX, int& outY) {
    const EdgeDistances d = QuadFrame(TRANSFORM_POINTS{q0, q1, q2, q3}).Of(px, py);
    if (d.top == 0 || d.right == 0 || d.bottom == 0 || d.left == 0) {
        outX = 0;
        outY = 0;
        return 1;
    }
    outX = TruncToInt(s0.x + Span(s0.x, s1.x) * d.left / (d.right + d.left));
    outY = TruncToInt(s0.y + Span(s0.y, s3.y) * d.top / (d.bottom + d.top));
    return 1;
}
