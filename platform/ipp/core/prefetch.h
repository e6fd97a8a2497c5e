// Requests for bytes ahead of their use. The row kernels stream whole frames through the cache; on
// their own, rows from memory arrive a line at a time as the kernels reach them, and the kernels
// wait. Asked for a couple of rows early, the lines are there in time.
#pragma once

#include <cstddef>

namespace kxipp {

inline constexpr std::ptrdiff_t kCacheLine = 64;

// How many rows ahead of the one being made the row loops ask for.
inline constexpr int kRowsAhead = 2;

// The lines of [p, p + bytes) into the cache. A volatile instruction: the compiler drops loops of
// __builtin_prefetch, which it sees as having no effect.
inline void Prefetch(const void* p, std::ptrdiff_t bytes) {
    const char* line = static_cast<const char*>(p);
    for (std::ptrdiff_t k = 0; k < bytes; k += kCacheLine) asm volatile("prefetcht0 %0" : : "m"(line[k]));
}

}  // namespace kxipp
