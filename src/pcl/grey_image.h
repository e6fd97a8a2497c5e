// The grey image of the pixel-processing library: one byte per pixel, the plain mean of the
// pixel's first three bytes (blue, green, red).
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

// Makes grey an 8-bit image of source's size (colour table zeroed, as Create leaves it)
// holding (b0 + b1 + b2) / 3 of each pixel of source, a 24- or 32-bit image. False, with grey
// as Create left it, when source has another depth or grey cannot take the geometry.
bool MakeGreyImage(const DibImage& source, DibImage& grey);

}  // namespace rastrelle
