/*
 * Copies the alpha bytes of a 32-bit image into a separate 8-bit image of the same size. The
 * member function forwards to the free function, which works on any DibImage.
 */
#include <rastrelle/pcl_image.h>

#include "core/bgra_layout.h"
#include "pcl/image_view.h"

#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kAlphaPlaneBitCount = 8;

bool HoldsAlphaOf(const DibImage& alpha, int width, int height) {
    return alpha.m_pBits && ImageWidth(alpha) == width && ImageHeight(alpha) == height &&
           ImageBitCount(alpha) == kAlphaPlaneBitCount;
}

}  // namespace

FCObjImage::~FCObjImage() = default;

void FCObjImage::GetAlphaChannel(FCObjImage* alpha) const { CopyAlphaChannel(*this, alpha); }

void rastrelle::CopyAlphaChannel(const DibImage& image, DibImage* alpha) {
    // The image itself is refused as target because Create would replace the pixels still to be
    // read.
    if (!alpha || alpha == &image || !Is32Bit(image)) return;
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    // The result is not used here; the geometry check below decides whether rows can be written.
    alpha->Create(width, height, kAlphaPlaneBitCount);
    if (!HoldsAlphaOf(*alpha, width, height)) return;
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = RowFromTop(image, y) + kAlphaByte;
        uint8_t* dst = RowFromTop(*alpha, y);
        for (int x = 0; x < width; ++x) dst[x] = src[kPixelBytes * x];
    }
}
