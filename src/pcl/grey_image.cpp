/*
 * Converts 24- or 32-bit images to 8-bit grey. MakeGreyImage writes into a separate image, and
 * ConvertGrayImage2 uses it on an image in place by way of a copy.
 */
#include "pcl/grey_image.h"

#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "pcl/take_blocks_back.h"

using namespace rastrelle;

namespace {

inline constexpr int kGreyBitCount = 8;

bool HasColourPixels(const DibImage& image) {
    const int bitCount = ImageBitCount(image);
    return image.m_pBits && (bitCount == 24 || bitCount == 32);
}

}  // namespace

bool rastrelle::MakeGreyImage(const DibImage& source, DibImage& grey) {
    if (!HasColourPixels(source)) return false;
    const int width = ImageWidth(source);
    const int height = ImageHeight(source);
    // The result is measured as well, because the loop below writes width bytes into each of
    // height rows.
    if (!grey.Create(width, height, kGreyBitCount) || ImageWidth(grey) != width || ImageHeight(grey) != height ||
        ImageBitCount(grey) != kGreyBitCount)
        return false;
    // Steps over the fourth byte of a 32-bit pixel, which does not count: (10, 20, 60) gives 30.
    const int step = ImageBitCount(source) / 8;
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = RowFromTop(source, y);
        uint8_t* out = RowFromTop(grey, y);
        for (int x = 0; x < width; ++x, pixel += step)
            out[x] = static_cast<uint8_t>((pixel[0] + pixel[1] + pixel[2]) / 3);
    }
    return true;
}

// The conversion reads a copy, so the image itself can take the grey bytes; an image that
// cannot take them gets its blocks back.
int ConvertGrayImage2(void* image) {
    if (!image) return 0;
    DibImage& target = *AsImage(image);
    if (!HasColourPixels(target)) return 0;
    DibImage copy;
    if (!copy.CopyFrom(target)) return 0;
    if (MakeGreyImage(copy, target)) return 1;
    // The target may already have been recreated by then, so the copy hands its blocks back.
    TakeBlocksBack(target, copy);
    return 0;
}
