#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/pixel_access.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"

#include <cstdint>

using namespace rastrelle;

namespace {

int ColourSum(const uint8_t* pixel) { return pixel[kBlue] + pixel[kGreen] + pixel[kRed]; }

}  // namespace

FCPixelEmboss::FCPixelEmboss(int nLevel) : m_nLevel(nLevel) {}

FCPixelEmboss::~FCPixelEmboss() = default;

// The right neighbour is still as it was: the driver writes each row from the left. The
// product is taken in 64 bits, so any level only saturates.
void FCPixelEmboss::ProcessPixel(FCObjImage* img, int x, int, unsigned char* pixel) {
    const DibImage& image = *img;
    if (x == ImageWidth(image) - 1) return SetColourChannels(pixel, kMidGrey);
    const uint8_t* right = pixel + ImageBitCount(image) / 8;
    const int d = ColourSum(pixel) - ColourSum(right);
    SetColourChannels(pixel, ClampByte(int64_t{d / 3} * m_nLevel + kMidGrey));
}
