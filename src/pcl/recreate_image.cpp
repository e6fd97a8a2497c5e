/*
 * Re-creates an image in a new geometry, which is checked before Create can touch the old blocks.
 */
#include "pcl/recreate_image.h"

#include "core/dib_geometry.h"
#include "core/pixel_access.h"
#include "pcl/take_blocks_back.h"

bool rastrelle::RecreateImage(DibImage& image, int width, int height, int bitCount, DibImage* keeper) {
    if (!DibGeometryFits(width, height, bitCount)) return false;
    image.Create(width, height, bitCount);
    // Success is judged by the geometry the image now has, not by Create's result.
    if (image.m_pBits && ImageWidth(image) == width && ImageHeight(image) == height &&
        ImageBitCount(image) == bitCount)
        return true;
    if (keeper) TakeBlocksBack(image, *keeper);
    return false;
}
