// Nearest and bilinear resizing of bottom-up 32-bit bitmaps, and their dispatcher.
#include <rastrelle/resample.h>

#include "resample/pixel_ops.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

namespace rastrelle::resample {
namespace {

// Both depths must be 32 because the kernels below step and copy four bytes per pixel without
// consulting nBitCount again.
bool Usable32(const IMG_PARAM& src, const IMG_PARAM& dst) {
    return BitmapRegionsUsable(src, dst) && src.nBitCount == kPixelBits && dst.nBitCount == kPixelBits;
}

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_ResizeNear(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!Usable32(src, dst)) return 0;
    // A 0 here means the workspace could not be allocated; RunPlan checks that before its first
    // write, so dst is unchanged.
    return ResizeBitmap<NearestRows, 4>(src, dst, kWholePixel32, CopyStore<4>{}) ? 1 : 0;
}

int DIB_ResizeBiLiner(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!Usable32(src, dst)) return 0;
    // Colours blend, but the four-byte row primitives give alpha a weight of 0, so it keeps the
    // first sample's value.
    return ResizeBitmap<BilinearRows, 4>(src, dst, kWholePixel32, CopyStore<4>{}) ? 1 : 0;
}

int ImageResize(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode) {
    switch (mode) {
        case INTERP_DEFAULT:
        case INTERP_BILINEAR: return DIB_ResizeBiLiner(src, dst);
        case INTERP_NEAREST: return DIB_ResizeNear(src, dst);
        case INTERP_CONVOLVE: return DIB_ResizeConvolve(src, dst, 0);
    }
    // A mode outside the listed cases is refused with dst untouched.
    return 0;
}
