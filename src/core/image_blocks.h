// How an image object's pixel blocks are had and given back. They come zeroed from calloc, so
// a large fresh block costs no page faults until it is written, or unset from malloc, and are
// released with free; blocks the allocator maps afresh each time are asked for huge pages.
// Every pixel block the library releases comes from here. (Header blocks stay with the array
// allocator: a host places its own in a GraphImage, and the library releases it.)
#pragma once

#include <rastrelle/dib_image.h>

#include <cstddef>
#include <cstdlib>

namespace rastrelle {

unsigned char* NewPixelBlock(size_t bytes);

// For a block (DibPixelBlockSize bytes) whose rows are written whole before anyone reads them:
// only the spare bytes after the rows come zeroed.
unsigned char* NewUnsetPixelBlock(size_t bytes);

inline void FreePixelBlock(unsigned char* block) { std::free(block); }

// What DibImage's own Create does for a new geometry, with block (from NewPixelBlock or
// NewUnsetPixelBlock, DibPixelBlockSize bytes) as the pixel block in place of a zeroed one of
// its own; only for images whose Create is DibImage's. True when the image took the block;
// false leaves the image empty and the block the caller's.
bool CreateWithPixelBlock(DibImage& image, int width, int height, int bitCount, unsigned char* block);

}  // namespace rastrelle
