// The walks of the top-down plane kernels.
#pragma once

#include <rastrelle/resample.h>

#include "resample/resize_plan.h"

namespace rastrelle::resample {

// Full-resolution planes: every row of the region resampled in every column; with closing,
// the last row instead nearest in x from the source region's last row, ending on its
// bottom-right sample. The destination region is at least 2 x 2.
inline ResizePlan LumaPlan(const IMG_PARAM& src, const IMG_PARAM& dst, bool closing) {
    const int w = dst.nRoiWidth;
    const int h = dst.nRoiHeight;
    return {MakeAxis(src.nRoiX, src.nRoiWidth, w), MakeAxis(src.nRoiY, src.nRoiHeight, h), closing ? h - 1 : h, w,
            false, closing, w - 1, dst.nRoiX, dst.nRoiY};
}

// Half-resolution planes with regions in luma units: samples at every other luma column and
// row of the region, stored at half those coordinates, positions advancing two steps per
// sample. The last sample row comes from the source region's last chroma row and ends on its
// last chroma sample.
inline ResizePlan ChromaPlan(const IMG_PARAM& src, const IMG_PARAM& dst) {
    constexpr int kStride = 2;
    constexpr int kHalf = 1;
    const int w = dst.nRoiWidth;
    const int h = dst.nRoiHeight;
    return {MakeAxis(src.nRoiX, src.nRoiWidth, w, kStride, kHalf),
            MakeAxis(src.nRoiY, src.nRoiHeight, h, kStride, kHalf),
            (h - 1) / 2,
            (w + 1) / 2,
            false,
            true,
            (w - 1) / 2,
            dst.nRoiX >> kHalf,
            dst.nRoiY >> kHalf};
}

}  // namespace rastrelle::resample
