/*
 * Narrows checked 64-bit sides to int for one IPP allocation, freed with the object.
 */
#include "accel/work_image.h"

#include <ipp_core.h>

#include <climits>

namespace rastrelle {

WorkImage::WorkImage(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX) return;
    size_ = {static_cast<int>(width), static_cast<int>(height)};
    // A failure here leaves Size() nonzero, so only null bits show it.
    bits_ = ippiMalloc_8u_C4(size_.width, size_.height, &step_);
}

WorkImage::~WorkImage() { ippFree(bits_); }

}  // namespace rastrelle
