/*
 * Mirrors an image left to right or top to bottom in place, without a backup copy. A visited pixel
 * in the first half is swapped with its partner in the other half, and visits to the second half
 * do nothing, since a second swap would undo the first. The two horizontal classes share one
 * helper and give the same result.
 */
#include <rastrelle/pcl_geometric_effects.h>

#include "pcl/image_view.h"
#include "pcl/whole_pixel.h"

using namespace rastrelle;

namespace {

// Only the left half acts, so that each pair is exchanged once.
void ExchangeAcross(const DibImage& image, int x, int y, uint8_t* pixel) {
    const int width = ImageWidth(image);
    // In a row 5 wide, columns 0 and 1 swap with 4 and 3, and the middle column 2 stays.
    if (x < width / 2) SwapWholePixels(pixel, PixelAddress(image, width - 1 - x, y), WholePixelBytes(image));
}

}  // namespace

FCPixelFlipHorz::FCPixelFlipHorz() = default;

FCPixelFlipHorz::~FCPixelFlipHorz() = default;

bool FCPixelFlipHorz::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

void FCPixelFlipHorz::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    ExchangeAcross(*img, x, y, pixel);
}

FCPixelMirror::FCPixelMirror() = default;

FCPixelMirror::~FCPixelMirror() = default;

bool FCPixelMirror::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

void FCPixelMirror::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    ExchangeAcross(*img, x, y, pixel);
}

FCPixelFlip::FCPixelFlip() = default;

FCPixelFlip::~FCPixelFlip() = default;

bool FCPixelFlip::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

// Only the top half acts.
void FCPixelFlip::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& image = *img;
    const int height = ImageHeight(image);
    if (y < height / 2) SwapWholePixels(pixel, PixelAddress(image, x, height - 1 - y), WholePixelBytes(image));
}
