// Cutting a destination region to its image, with the source region shrunk in proportion.
#pragma once

#include "core/image_region.h"

namespace rastrelle {

// Cuts dst to [0, width) x [0, height) and moves and shrinks src by the share of dst that was
// cut (truncating, so a cut of less than one source pixel moves nothing). False when dst has
// less than 2 x 2 pixels before or after the cut, or when the source region leaves the int
// range (it then lies inside no image).
bool FitDestinationRegion(int width, int height, ImageRegion& dst, ImageRegion& src);

}  // namespace rastrelle
