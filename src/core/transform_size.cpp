/*
 * Grows a caller's width and height to cover four corner points, so the values passed in must be
 * initialised and act as minimums.
 */
#include <rastrelle/geometry.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Raises extent to cover coordinate (coordinate + 1), saturating at INT_MAX.
void Cover(int& extent, int coordinate) {
    // Adding in 64 bits keeps INT_MAX + 1 from overflowing.
    extent = static_cast<int>(std::max<int64_t>(extent, std::min<int64_t>(int64_t{coordinate} + 1, INT_MAX)));
}

}  // namespace

void GetTransformSize(TRANSFORM_POINTS& points, int& width, int& height) {
    const tagPOINT* corners[] = {&points.ptLeftTop, &points.ptRightTop, &points.ptRightBottom, &points.ptLeftBottom};
    for (const tagPOINT* corner : corners) {
        Cover(width, corner->x);
        Cover(height, corner->y);
    }
}
