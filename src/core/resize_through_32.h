// Resampling of 24-bit images with the 32-bit kernels.
#pragma once

#include <rastrelle/resample.h>

namespace rastrelle {

// The whole 24-bit image src resampled into the whole 24-bit image dst (handles): the source
// is widened to 32 bits, resized into a 32-bit image of dst's size and narrowed back, so the
// results are those of resizing blue, green and red alone. dst is written only when the
// resize succeeds.
void ResizeThrough32(void* dst, void* src, IMAGE_INTERPOLATION mode);

}  // namespace rastrelle
