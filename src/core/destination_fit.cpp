#include "core/destination_fit.h"

#include <climits>
#include <cstdint>

namespace rastrelle {

namespace {

constexpr int kMinSide = 2;

// One axis: the destination start and size, the source start and size, and the destination
// image's extent. 64 bits, so the products of host values cannot wrap.
struct Axis {
    int64_t dst, dstSize, src, srcSize;
};

void FitAxis(Axis& a, int64_t extent) {
    if (a.dst < 0) {
        const int64_t k = a.srcSize * a.dst / a.dstSize;  // zero or negative
        a.src -= k;
        a.srcSize += k;
        a.dstSize += a.dst;
        a.dst = 0;
    }
    // dstSize is at least 1 here whenever the test holds: a start moved to 0 leaves
    // extent - dst >= 0, and an untouched size is at least 2.
    if (a.dstSize > extent - a.dst) {
        const int64_t k = (a.dstSize - (extent - a.dst)) * a.srcSize / a.dstSize;
        a.srcSize -= k;
        a.dstSize = extent - a.dst;
    }
}

bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

}  // namespace

bool FitDestinationRegion(int width, int height, ImageRegion& dst, ImageRegion& src) {
    if (dst.width < kMinSide || dst.height < kMinSide) return false;
    Axis x{dst.x, dst.width, src.x, src.width};
    Axis y{dst.y, dst.height, src.y, src.height};
    FitAxis(x, width);
    FitAxis(y, height);
    if (x.dstSize < kMinSide || y.dstSize < kMinSide) return false;
    if (!FitsInt(x.src) || !FitsInt(x.srcSize) || !FitsInt(y.src) || !FitsInt(y.srcSize)) return false;
    // The destination now lies inside [0, width] x [0, height].
    dst = {static_cast<int>(x.dst), static_cast<int>(y.dst), static_cast<int>(x.dstSize), static_cast<int>(y.dstSize)};
    src = {static_cast<int>(x.src), static_cast<int>(y.src), static_cast<int>(x.srcSize), static_cast<int>(y.srcSize)};
    return true;
}

}  // namespace rastrelle
