// How an image object's pixel blocks are had and given back. They come zeroed from calloc, so
// a large fresh block costs no page faults until it is written, and are released with free;
// every pixel block the library releases comes from here. (Header blocks stay with the array
// allocator: a host places its own in a GraphImage, and the library releases it.)
#pragma once

#include <rastrelle/dib_image.h>

#include <cstddef>
#include <cstdlib>

namespace rastrelle {

inline unsigned char* NewPixelBlock(size_t bytes) { return static_cast<unsigned char*>(std::calloc(bytes, 1)); }

// For a block that is written whole before anyone reads it.
inline unsigned char* NewUnsetPixelBlock(size_t bytes) { return static_cast<unsigned char*>(std::malloc(bytes)); }

inline void FreePixelBlock(unsigned char* block) { std::free(block); }

// What DibImage's own Create does for a new geometry, with block (from NewPixelBlock or
// NewUnsetPixelBlock, DibPixelBlockSize bytes) as the pixel block in place of a zeroed one of
// its own; only for images whose Create is DibImage's. True when the image took the block;
// false leaves the image empty and the block the caller's.
bool CreateWithPixelBlock(DibImage& image, int width, int height, int bitCount, unsigned char* block);

}  // namespace rastrelle
