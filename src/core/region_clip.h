// The region clip shared by the mask operations and the blends: a region given by a
// destination position, a size and a source position, cut to what lies inside both images.
#pragma once

#include <rastrelle/dib_image.h>

#include <cstdint>
#include <optional>

namespace rastrelle {

// Region arguments as callers give them: where the region starts in the destination (y from
// the top), its size (-1 standing for the source's width or height), where it starts in the
// source.
struct Region {
    int x, y, w, h, srcX, srcY;
};

// A region cut to both images: cols x rows pixels from (dstX, dstY) in the destination,
// paired with those from (srcX, srcY) in the source.
struct ClippedRegion {
    int cols = 0;
    int rows = 0;
    int dstX = 0;
    int dstY = 0;
    int srcX = 0;
    int srcY = 0;

    bool Empty() const { return cols <= 0 || rows <= 0; }
};

// A size after the -1 rule: exactly -1 stands for the whole extent.
inline int64_t ResolveExtent(int requested, int sourceExtent) { return requested == -1 ? sourceExtent : requested; }

// The region cut to the destination and the source (an empty image has no pixels to pair).
// A negative source origin is refused: no value.
std::optional<ClippedRegion> ClipRegion(const DibImage& dst, const DibImage& src, const Region& region);

}  // namespace rastrelle
