// A picture decoded by the codec layer into an image object: the one step shared by every
// loader, from a file or from memory.
#pragma once

#include <rastrelle/dib_image.h>

#include <cstddef>
#include <cstdint>

namespace rastrelle {

// Decodes the first image of a file (by its UTF-8 path) or of a block of memory, then gives
// image the picture's size at 32 bits per pixel and the picture as its pixels. A file that
// does not decode, or a picture that does not fit, leaves the image unchanged; an image that
// cannot take the geometry is left as its Create left it. Returns whether the image now holds
// the picture.
bool LoadImageFile(const char* path, DibImage& image);
bool LoadImageMemory(const uint8_t* data, size_t size, DibImage& image);

}  // namespace rastrelle
