// The frame of the handle blurs and the drop shadow: a 32-bit image larger than its source by
// four margins of white with alpha 0, the source's stored rows copied into it unchanged.
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

// Gives frame the source's size plus the margins at 32 bits and fills it. False, with frame
// as its Create left it, for a negative margin or a size the image object cannot hold.
// frame and image must be different images.
bool FrameInWhite(const DibImage& image, int left, int top, int right, int bottom, DibImage& frame);

}  // namespace rastrelle
