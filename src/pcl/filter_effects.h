// The per-pixel effects that the filter dispatch builds from a request.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/image_filter_param.h>
#include <rastrelle/pcl_image.h>

#include <memory>

namespace rastrelle {

// Whether the identifier names one of the effects (FILTER_INVERT to FILTER_SOLIDFRAME).
bool IsEffectFilter(int id);

// The effect of the request's identifier (IsEffectFilter) with its arguments from the
// request; src is the image it will process. Null for FILTER_GAMMA with a gamma below 1.
std::unique_ptr<FCSinglePixelProcessBase> MakeFilterEffect(const IMAGE_FILTER_PARAM& param, const DibImage& src);

}  // namespace rastrelle
