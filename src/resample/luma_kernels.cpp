// Full-resolution 8-bit plane kernels (luma), which set the bytes of each destination row
// outside the region to video black.
#include <rastrelle/resample.h>

#include "resample/plane_plans.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

#include <algorithm>
#include <cstring>

namespace rastrelle::resample {
namespace {

constexpr uint8_t kVideoBlack = 16;

// Bytes of the region's rows left and right of the region; the whole rows for a region of no
// width. Never outside 0 .. nPitch - 1.
void FillBesideRegion(const IMG_PARAM& dst) {
    const PlaneRows rows = PlaneRows::TopDown(dst);
    const int64_t pitch = dst.nPitch;
    const int64_t left = dst.nRoiWidth > 0 ? std::min<int64_t>(dst.nRoiX, pitch) : pitch;
    const int64_t right = dst.nRoiWidth > 0 ? std::min(int64_t{dst.nRoiX} + dst.nRoiWidth, pitch) : pitch;
    for (int k = 0; k < dst.nRoiHeight; ++k) {
        uint8_t* row = rows.Row(int64_t{dst.nRoiY} + k);
        if (left > 0) std::memset(row, kVideoBlack, static_cast<size_t>(left));
        if (pitch > right) std::memset(row + right, kVideoBlack, static_cast<size_t>(pitch - right));
    }
}

// Every row of the region resampled by the row source Rows in every column; with closing, the
// last row instead nearest in x from the source region's last row, ending on its bottom-right
// sample. Then the bytes beside the region become black.
template <template <int> class Rows>
int ResizeLuma(const IMG_PARAM& src, IMG_PARAM& dst, bool closing) {
    if (!PlaneRegionsUsable(src, dst)) return 0;
    if (dst.nRoiHeight <= 0) return 1;
    if (dst.nRoiWidth > 0 && !ResizePlane<Rows>(LumaPlan(src, dst, closing), src, dst)) return 0;
    FillBesideRegion(dst);
    return 1;
}

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_ResizeConvolve(const IMG_PARAM& src, IMG_PARAM& dst, int) {
    return ResizeLuma<BilinearRows>(src, dst, true);
}

int DIB_ResizeBiLinerY(const IMG_PARAM& src, IMG_PARAM& dst, int nReserved) {
    return DIB_ResizeConvolve(src, dst, nReserved);
}

int DIB_ResizeNearY(const IMG_PARAM& src, IMG_PARAM& dst, int) {
    return ResizeLuma<NearestRows>(src, dst, false);
}

int ImageResizeY(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode, int nReserved) {
    switch (mode) {
        case INTERP_DEFAULT:
        case INTERP_BILINEAR: return DIB_ResizeBiLinerY(src, dst, nReserved);
        case INTERP_NEAREST: return DIB_ResizeNearY(src, dst, nReserved);
        case INTERP_CONVOLVE: return DIB_ResizeConvolve(src, dst, nReserved);
    }
    return 0;
}
