// The radial zoom blur of the filter dispatch.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

namespace rastrelle {

// dst becomes src blurred with samples samples per pixel (see ImageFitler, identifier 1): 1
// done, 0 for a src without header or below 24 bits or a dst that cannot take its geometry.
int ZoomBlur(DibImage& dst, const DibImage& src, int samples, ImageProgress* progress);

}  // namespace rastrelle
