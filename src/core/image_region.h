// Regions of images as the resampling functions take them: plane descriptors built from an
// image object and a region of it.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/resample.h>

namespace rastrelle {

// (x, y, width, height), y counted from the top.
struct ImageRegion {
    int x, y, width, height;
};

ImageRegion WholeImage(const DibImage& image);

// Whether the region lies inside the image: x >= 0, y >= 0, x + width <= width of the
// image, y + height <= its height (in 64 bits, so no sum wraps).
bool RegionInside(const DibImage& image, const ImageRegion& region);

// The descriptor of the image with the region; every other word 0.
IMG_PARAM DescribeImage(const DibImage& image, const ImageRegion& region);

}  // namespace rastrelle
