// Resizing of 8-bit regions: bilinear over bottom-up bitmaps, and nearest through rounded
// index tables over top-down rows.
#include <rastrelle/resample.h>

#include "resample/plane_rows.h"
#include "resample/resize_plan.h"
#include "resample/row_ops.h"

#include <algorithm>
#include <memory>
#include <new>

namespace rastrelle::resample {
namespace {

// Entry k of W is the source sample nearest to k * size / W (halves upwards), clamped to the
// region, which large enlargements would otherwise pass by one; the last entry is the region's
// last sample.
std::unique_ptr<ptrdiff_t[]> IndexTable(int origin, int size, int count) {
    std::unique_ptr<ptrdiff_t[]> table(new (std::nothrow) ptrdiff_t[static_cast<size_t>(count)]);
    if (!table) return table;
    const int64_t last = int64_t{size} - 1;
    for (int k = 0; k < count - 1; ++k)
        table[k] = origin + std::min((int64_t{k} * size + count / 2) / count, last);
    table[count - 1] = origin + last;
    return table;
}

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_ResizeBiLiner8(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!BitmapRegionsUsable(src, dst)) return 0;
    return ResizeBitmap<BilinearRows, 1>(src, dst, kByteSample, CopyStore<1>{}) ? 1 : 0;
}

// A destination of one pixel is served: its only column and row are the source region's last.
// Tables that cannot be allocated refuse the call.
int DIB_ResizeNear8(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!SourceRegionUsable(src) || !RegionAddressable(dst) || dst.nRoiWidth < 1 || dst.nRoiHeight < 1) return 0;
    const auto cols = IndexTable(src.nRoiX, src.nRoiWidth, dst.nRoiWidth);
    const auto rows = IndexTable(src.nRoiY, src.nRoiHeight, dst.nRoiHeight);
    if (!cols || !rows) return 0;
    const PlaneRows from = PlaneRows::TopDown(src);
    const PlaneRows to = PlaneRows::TopDown(dst);
    for (int r = 0; r < dst.nRoiHeight; ++r)
        GatherRow<1>(from.Row(rows[r]), cols.get(), dst.nRoiWidth, to.Row(int64_t{dst.nRoiY} + r) + dst.nRoiX);
    return 1;
}

int ImageResize8(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode) {
    switch (mode) {
        case INTERP_DEFAULT:
        case INTERP_BILINEAR: return DIB_ResizeBiLiner8(src, dst);
        case INTERP_NEAREST: return DIB_ResizeNear8(src, dst);
        case INTERP_CONVOLVE: break;
    }
    return 0;
}
