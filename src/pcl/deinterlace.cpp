#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/image_view.h"
#include "pcl/pixel_channels.h"

using namespace rastrelle;

FCPixelDeinterlace::FCPixelDeinterlace(int nField) : m_nField(nField) {}

FCPixelDeinterlace::~FCPixelDeinterlace() = default;

bool FCPixelDeinterlace::ValidateColorBits(const FCObjImage* img) { return img && Is32Bit(*img); }

// The rows above and below every processed row lie inside the image.
void FCPixelDeinterlace::OnEnterProcess(FCObjImage*, tagRECT& rect) {
    rect.top += 1;
    rect.bottom -= 1;
}

// The rows above and below have the other parity, so no call changes them.
void FCPixelDeinterlace::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    if (y % 2 != m_nField) return;
    const uint8_t* up = Pixel32(*img, x, y - 1);
    const uint8_t* down = Pixel32(*img, x, y + 1);
    const int s = up[kAlpha] + down[kAlpha];
    pixel[kAlpha] = static_cast<uint8_t>(s / 2);
    if (s / 2 == 0) return;
    for (int c = 0; c < kChannelsOfColour; ++c)
        pixel[c] = static_cast<uint8_t>((up[c] * up[kAlpha] + down[c] * down[kAlpha]) / s);
}
