/*
 * Runs an image filter chosen by a numeric id, reading src and writing the result to dst.
 * ImageFitler is the dispatcher: blurs, shadow, stretch and rotation go to functions of their own,
 * and the remaining ids up to a fixed limit go to PixelFilter, which copies src and lets a
 * per-pixel effect work on the copy. The functions here return 0 when a required pointer is null.
 */
#include <rastrelle/geometry.h>
#include <rastrelle/image_filter.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_shadow.h>
#include <rastrelle/resample.h>

#include "core/dib_geometry.h"
#include "core/image_region.h"
#include "core/pixel_access.h"
#include "core/source_snapshot.h"
#include "pcl/filter_effects.h"
#include "pcl/filter_source.h"
#include "pcl/zoom_blur.h"

using namespace rastrelle;

namespace {

inline constexpr int kStretchBitCount = 32;
inline constexpr int kMinStretchSide = 2;
inline constexpr int kNearestRotation = 0;
inline constexpr int kLastCopyingFilter = 499;

bool IsBitmapMode(int mode) { return mode == INTERP_DEFAULT || mode == INTERP_NEAREST || mode == INTERP_BILINEAR; }

// Whether src can be resampled to width x height by the 32-bit kernels.
bool StretchFits(const DibImage& src, int width, int height) {
    // Checked before dst is touched, so a refused size or format leaves dst as it was.
    return ImageBitCount(src) == kStretchBitCount && src.m_pBits && ImageWidth(src) > 0 && ImageHeight(src) > 0 &&
           width >= kMinStretchSide && height >= kMinStretchSide && DibGeometryFits(width, height, kStretchBitCount);
}

bool HasGeometry(const DibImage& image, int width, int height, int bitCount) {
    return image.m_pBits && ImageWidth(image) == width && ImageHeight(image) == height &&
           ImageBitCount(image) == bitCount;
}

}  // namespace

int PixelFilter(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress) {
    if (!dst || !IsFilterSource(src) || !param) return 0;
    if (!IsEffectFilter(param->nFilterID)) return dst->CopyFrom(*src) ? 1 : 0;
    // The effect is built from src before dst is overwritten. A null effect is no failure: dst
    // stays a plain copy and the result is 1.
    const auto effect = MakeFilterEffect(*param, *src);
    if (!dst->CopyFrom(*src)) return 0;
    if (effect) SinglePixelProcessProc(dst, *effect, progress);
    return 1;
}

int Stretch(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress*) {
    if (!dst || !IsFilterSource(src) || !param) return 0;
    const int width = param->nParam1;
    const int height = param->nParam2;
    if (!IsBitmapMode(param->nInterpolation) || !StretchFits(*src, width, height)) return 0;
    // The source is secured before Create replaces dst's pixels, which matters when dst and src
    // are the same image. From here on the pixels are read through the snapshot, not through src.
    const SourceSnapshot snapshot(*dst, *src);
    const DibImage* source = snapshot.Get();
    if (!source) return 0;
    // Success from Create is not enough: the size, bit count and pixel pointer are checked too,
    // because the resampler is given descriptions of both images.
    if (!dst->Create(width, height, kStretchBitCount) || !HasGeometry(*dst, width, height, kStretchBitCount)) return 0;
    const IMG_PARAM from = DescribeImage(*source, WholeImage(*source));
    IMG_PARAM to = DescribeImage(*dst, WholeImage(*dst));
    return ImageResize(from, to, static_cast<IMAGE_INTERPOLATION>(param->nInterpolation));
}

int Rotate(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress*) {
    if (!dst || !IsFilterSource(src) || !param) return 0;
    // The reference arguments select another overload, so this is not recursion. Any interpolation
    // value other than 0 takes the smooth path.
    if (param->nInterpolation == kNearestRotation) return Rotate(*dst, *src, param->nAngle);
    return RotateSmooth(*dst, *src, param->nAngle);
}

int ImageFitler(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress* progress) {
    if (!dst || !src || !param) return 0;
    const int id = param->nFilterID;
    switch (id) {
        case FILTER_ZOOMBLUR: return ZoomBlur(*dst, *src, param->nValue, progress);
        case FILTER_MOTIONBLUR: return MotionBlur(dst, src, param, progress);
        case FILTER_GAUSSBLUR: return GaussBlur(dst, src, param, progress);
        case FILTER_SHADOW: return AddShadow(dst, src, param, progress);
        case FILTER_STRETCH: return Stretch(dst, src, param, progress);
        case FILTER_ROTATE: return Rotate(dst, src, param, progress);
        default: break;
    }
    // Ids named in the switch have already returned. An id in this range that has no effect still
    // succeeds, as a copy; one outside it gives 0 and leaves dst alone.
    if (id >= FILTER_INVERT && id <= kLastCopyingFilter) return PixelFilter(dst, src, param, progress);
    return 0;
}
