// Half-resolution 8-bit plane kernels (chroma); bytes outside the region are left alone.
#include <rastrelle/resample.h>

#include "resample/plane_plans.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

namespace rastrelle::resample {
namespace {

template <template <int> class Rows>
int ResizeChroma(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!PlaneRegionsUsable(src, dst)) return 0;
    if (dst.nRoiWidth <= 0 || dst.nRoiHeight <= 0) return 1;
    return ResizePlane<Rows>(ChromaPlan(src, dst), src, dst) ? 1 : 0;
}

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_ResizeNearUV(const IMG_PARAM& src, IMG_PARAM& dst) { return ResizeChroma<NearestRows>(src, dst); }

// Bilinear between the chroma samples either side of each luma position, weighted by the
// luma fractions: at an even luma column (or row) both sides are the same sample.
int DIB_ResizeBiLinerUV(const IMG_PARAM& src, IMG_PARAM& dst) { return ResizeChroma<BilinearRows>(src, dst); }

int ImageResizeUV(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode) {
    switch (mode) {
        case INTERP_DEFAULT:
        case INTERP_BILINEAR: return DIB_ResizeBiLinerUV(src, dst);
        case INTERP_NEAREST: return DIB_ResizeNearUV(src, dst);
        case INTERP_CONVOLVE: break;
    }
    return 0;
}
