#include "core/region_clip.h"

#include "core/pixel_access.h"

#include <algorithm>

namespace rastrelle {

namespace {

// Pixels along one axis: what is left of the destination after the start, of the requested
// size after the part before the destination, and of the source after its start. 64 bits,
// so extreme arguments cannot wrap into a plausible count.
int64_t ClipAxis(int start, int64_t size, int dstExtent, int srcStart, int srcExtent) {
    const int64_t before = std::min(start, 0);
    const int64_t inDst = int64_t{dstExtent} - std::max(start, 0);
    const int64_t inSrc = int64_t{srcExtent} - srcStart + before;
    return std::min({inDst, size + before, inSrc});
}

}  // namespace

std::optional<ClippedRegion> ClipRegion(const DibImage& dst, const DibImage& src, const Region& region) {
    if (region.srcX < 0 || region.srcY < 0) return std::nullopt;
    const int srcW = ImageWidth(src);
    const int srcH = ImageHeight(src);
    const int64_t cols = ClipAxis(region.x, ResolveExtent(region.w, srcW), ImageWidth(dst), region.srcX, srcW);
    const int64_t rows = ClipAxis(region.y, ResolveExtent(region.h, srcH), ImageHeight(dst), region.srcY, srcH);
    ClippedRegion clipped;
    if (cols <= 0 || rows <= 0) return clipped;
    // Both counts are now bounded by the destination's size, and the positions lie inside
    // the images.
    clipped.cols = static_cast<int>(cols);
    clipped.rows = static_cast<int>(rows);
    clipped.dstX = std::max(region.x, 0);
    clipped.dstY = std::max(region.y, 0);
    clipped.srcX = region.srcX - std::min(region.x, 0);
    clipped.srcY = region.srcY - std::min(region.y, 0);
    return clipped;
}

}  // namespace rastrelle
