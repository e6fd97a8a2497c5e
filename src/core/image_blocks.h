// How an image object's blocks are had and given back. Blocks come zeroed from calloc, so a
// large fresh block costs no page faults until it is written, and are released with free; every
// block an image holds, whoever made it, comes from here.
#pragma once

#include <cstddef>
#include <cstdlib>

namespace rastrelle {

inline unsigned char* NewImageBlock(size_t bytes) { return static_cast<unsigned char*>(std::calloc(bytes, 1)); }

// For a block that is written whole before anyone reads it.
inline unsigned char* NewUnsetImageBlock(size_t bytes) { return static_cast<unsigned char*>(std::malloc(bytes)); }

inline void FreeImageBlock(void* block) { std::free(block); }

}  // namespace rastrelle
