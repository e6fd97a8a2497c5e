// The rule of the image allocator: each row of width pixels rounded up to kImageAlignment bytes,
// the whole block at most INT32_MAX bytes.
#pragma once

#include <cstdint>

namespace kxipp {

inline constexpr int64_t kImageAlignment = 64;

inline int64_t RoundUpToAlignment(int64_t bytes) {
    return (bytes + kImageAlignment - 1) / kImageAlignment * kImageAlignment;
}

// The step of such a block, or 0 when a side is not positive or the block would be too large.
inline int64_t ImageBlockStep(int64_t width, int64_t height, int channels) {
    if (width <= 0 || height <= 0) return 0;
    const int64_t step = RoundUpToAlignment(width * channels);
    return step <= INT32_MAX && step * height <= INT32_MAX ? step : 0;
}

}  // namespace kxipp
