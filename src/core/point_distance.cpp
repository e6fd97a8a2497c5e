/*
 * Measures the distance between two points, and that of a point from the line through two others,
 * using the triangle's three sides.
 */
#include <rastrelle/geometry.h>

#include "core/quad_frame.h"

using namespace rastrelle;

double Distance(int x1, int y1, int x2, int y2) { return PointDistance(x1, y1, x2, y2); }

// Gives 0 when the two line points coincide.
double Distance(int px, int py, int x1, int y1, int x2, int y2) {
    return Lane0(HeightOverSide(_mm_set1_pd(PointDistance(px, py, x1, y1)), _mm_set1_pd(PointDistance(px, py, x2, y2)),
                                PointDistance(x1, y1, x2, y2)));
}
