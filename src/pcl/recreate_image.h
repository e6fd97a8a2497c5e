// Re-creation of an image by the effects that give it new geometry.
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

// Gives image the geometry width x height at bitCount through its virtual Create. False when
// no image can have that geometry (the image is then untouched) or the image did not take
// it; an image that Create emptied then gets its blocks back from keeper, a copy of it that
// gives them up, when there is one.
bool RecreateImage(DibImage& image, int width, int height, int bitCount, DibImage* keeper);

}  // namespace rastrelle
