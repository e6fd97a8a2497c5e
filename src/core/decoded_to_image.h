// A picture decoded by the codec layer into an image object: the one step shared by every
// loader, from a file or from memory.
#pragma once

#include <rastrelle/dib_image.h>

#include "codec.h"

namespace rastrelle {

// Gives image the picture's size at 32 bits per pixel and copies the picture's top-down rows
// into the image's bottom-up storage. An empty or oversized picture leaves the image
// unchanged; an image that cannot take the geometry is left as its Create left it. Returns
// whether the image now holds the picture.
bool StoreDecodedImage(const kxcodec::DecodedImage& picture, DibImage& image);

}  // namespace rastrelle
