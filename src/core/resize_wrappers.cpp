/*
 * Turns image handles and rectangles into the descriptors that the resize kernels take. Each entry
 * point ends in one shared routine, which refuses bad arguments with 0, copies the source if it is
 * also the destination, and returns the kernel's own result. The plain forms pass their regions on
 * as given, while the alpha and mask forms ending in Ex first fit them to the destination.
 */
#include <rastrelle/resize_wrappers.h>

#include "core/destination_fit.h"
#include "core/handle_image.h"
#include "core/image_region.h"
#include "core/pixel_access.h"
#include "core/source_snapshot.h"

using namespace rastrelle;

namespace {

// Builds the two descriptors and hands them to kernel(source, destination). Refused: a null
// handle or an image without header, and a region that does not lie inside its image.
template <class Kernel>
int Resample(void* dst, void* src, const ImageRegion& dstRegion, const ImageRegion& srcRegion, Kernel&& kernel) {
    // The handles must be tested before AsImage results are dereferenced, and the headers before
    // the regions are measured against the images.
    if (!dst || !src) return 0;
    DibImage& target = *AsImage(dst);
    if (!target.m_pInfo || !AsImage(src)->m_pInfo) return 0;
    if (!RegionInside(target, dstRegion) || !RegionInside(*AsImage(src), srcRegion)) return 0;
    // The copy for an image resized onto itself has to exist before the kernel writes to target,
    // or later samples would read pixels already replaced. It lives until the kernel has returned.
    const SourceSnapshot source(target, *AsImage(src));
    if (!source.Get()) return 0;
    const IMG_PARAM srcParam = DescribeImage(*source.Get(), srcRegion);
    IMG_PARAM dstParam = DescribeImage(target, dstRegion);
    return kernel(srcParam, dstParam);
}

// The bitmap resize. Mode 3 resamples byte planes, which only 8-bit images are.
int ResizeBitmap(void* dst, void* src, const ImageRegion& dstRegion, const ImageRegion& srcRegion,
                 IMAGE_INTERPOLATION mode) {
    return Resample(dst, src, dstRegion, srcRegion, [mode](const IMG_PARAM& s, IMG_PARAM& d) {
        if (mode == INTERP_CONVOLVE && (s.nBitCount != 8 || d.nBitCount != 8)) return 0;
        return ImageResize(s, d, mode);
    });
}

// Unlike the bitmap resize, this sets no condition on bit depth or mode; the result is whatever
// ImageAlphaResize returns.
int AlphaResize(void* dst, void* src, const ImageRegion& dstRegion, const ImageRegion& srcRegion,
                IMAGE_INTERPOLATION mode) {
    return Resample(dst, src, dstRegion, srcRegion,
                    [mode](const IMG_PARAM& s, IMG_PARAM& d) { return ImageAlphaResize(s, d, mode); });
}

// The mask takes the source's place, so the same refusals apply to it and to its region.
int StretchMask(void* dst, void* mask, const ImageRegion& dstRegion, const ImageRegion& maskRegion) {
    return Resample(dst, mask, dstRegion, maskRegion,
                    [](const IMG_PARAM& m, IMG_PARAM& d) { return ImageStretchMask(m, d); });
}

// The destination region cut to the destination image (of no size when there is none).
bool FitToDestination(void* dst, ImageRegion& dstRegion, ImageRegion& srcRegion) {
    // A null handle counts as a 0 x 0 image here, so that no size is read through it.
    const DibImage* image = AsImage(dst);
    const int width = image ? ImageWidth(*image) : 0;
    const int height = image ? ImageHeight(*image) : 0;
    return FitDestinationRegion(width, height, dstRegion, srcRegion);
}

}  // namespace

int DIImageResize(void* dst, void* src, IMAGE_INTERPOLATION mode) {
    // Tested here as well as in Resample, because WholeImage needs both images before Resample is
    // reached.
    if (!dst || !src) return 0;
    return ResizeBitmap(dst, src, WholeImage(*AsImage(dst)), WholeImage(*AsImage(src)), mode);
}

// No fitting takes place despite the suffix: on a destination 100 pixels wide, dx 90 with dw 20 is
// refused, not cut to 10 columns.
int DIImageResizeEx(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                    IMAGE_INTERPOLATION mode) {
    return ResizeBitmap(dst, src, {dx, dy, dw, dh}, {sx, sy, sw, sh}, mode);
}

int DIImageAlphaResize(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                       IMAGE_INTERPOLATION mode) {
    return AlphaResize(dst, src, {dx, dy, dw, dh}, {sx, sy, sw, sh}, mode);
}

int DIImageStretchMask(void* dst, void* mask, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    return StretchMask(dst, mask, {dx, dy, dw, dh}, {sx, sy, sw, sh});
}

int DIImageAlphaResizeEx(void* dst, void* src, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                         IMAGE_INTERPOLATION mode) {
    // Local copies, passed by reference to the fit, so the resize below gets both regions as the
    // fit left them.
    ImageRegion dstRegion{dx, dy, dw, dh};
    ImageRegion srcRegion{sx, sy, sw, sh};
    if (!FitToDestination(dst, dstRegion, srcRegion)) return 0;
    return AlphaResize(dst, src, dstRegion, srcRegion, mode);
}

int DIImageStretchMaskEx(void* dst, void* mask, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    ImageRegion dstRegion{dx, dy, dw, dh};
    ImageRegion maskRegion{sx, sy, sw, sh};
    // A failed fit ends the call before the mask is looked at.
    if (!FitToDestination(dst, dstRegion, maskRegion)) return 0;
    return StretchMask(dst, mask, dstRegion, maskRegion);
}
