#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/pixel_access.h"
#include "pcl/emboss_rows.h"
#include "pcl/pixel_channels.h"

#include <cstdint>

using namespace rastrelle;

FCPixelEmboss::FCPixelEmboss(int nLevel) : m_nLevel(nLevel) {}

FCPixelEmboss::~FCPixelEmboss() = default;

// The right neighbour is still as it was: the driver writes each row from the left.
void FCPixelEmboss::ProcessPixel(FCObjImage* img, int x, int, unsigned char* pixel) {
    const DibImage& image = *img;
    if (x == ImageWidth(image) - 1) return SetColourChannels(pixel, kMidGrey);
    SetColourChannels(pixel, EmbossValue(pixel, pixel + ImageBitCount(image) / 8, m_nLevel));
}
