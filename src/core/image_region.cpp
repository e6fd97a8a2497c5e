/*
 * Checks rectangles against an image and packs both into the descriptor the resampling functions
 * take. DescribeImage copies the region untested, so a caller that needs it inside the image has
 * to ask RegionInside first.
 */
#include "core/image_region.h"

#include "core/dib_geometry.h"
#include "core/pixel_access.h"

#include <cstdint>

namespace rastrelle {

ImageRegion WholeImage(const DibImage& image) { return {0, 0, ImageWidth(image), ImageHeight(image)}; }

bool RegionInside(const DibImage& image, const ImageRegion& region) {
    return region.x >= 0 && region.y >= 0 && int64_t{region.x} + region.width <= ImageWidth(image) &&
           int64_t{region.y} + region.height <= ImageHeight(image);
}

IMG_PARAM DescribeImage(const DibImage& image, const ImageRegion& region) {
    IMG_PARAM param{};
    // The descriptor borrows the image's pixels, so it is valid only while the image keeps them.
    param.pBits = image.m_pBits;
    param.nWidth = ImageWidth(image);
    param.nHeight = ImageHeight(image);
    param.nBitCount = ImageBitCount(image);
    // Computed from the depth and width set just above, so those must come first.
    param.nPitch = DibPitch(param.nBitCount, param.nWidth);
    param.nRoiX = region.x;
    param.nRoiY = region.y;
    param.nRoiWidth = region.width;
    param.nRoiHeight = region.height;
    return param;
}

}  // namespace rastrelle
