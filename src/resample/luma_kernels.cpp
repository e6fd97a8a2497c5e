// Full-resolution 8-bit plane kernels (luma), which set the bytes of each destination row
// outside the region to video black.
#include <rastrelle/resample.h>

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

// Every row of the region resampled by the row source Rows, in every column; with closing,
// the last row instead nearest in x from the source region's last row, ending on its
// bottom-right sample.
template <template <int> class Rows>
int ResizeLuma(const IMG_PARAM& src, IMG_PARAM& dst, bool closing) {
    if (!PlaneRegionsUsable(src, dst)) return 0;
    const int w = dst.nRoiWidth;
    const int h = dst.nRoiHeight;
    if (h <= 0) return 1;
    FillBesideRegion(dst);
    if (w <= 0) return 1;
    const ResizePlan plan{MakeAxis(src.nRoiX, src.nRoiWidth, w), MakeAxis(src.nRoiY, src.nRoiHeight, h),
                          closing ? h - 1 : h, w, false, closing, w - 1, dst.nRoiX, dst.nRoiY};
    const PlaneRows from = PlaneRows::TopDown(src);
    Rows<1> rows(from, plan.y);
    CopyStore<1> store;
    RunPlan<1>(plan, rows, from, kByteSample, PlaneRows::TopDown(dst), store);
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
