// Byte arithmetic of the compositing kernels.
#pragma once

#include "core/bgra_layout.h"

#include <cstdint>

namespace rastrelle::resample {

inline constexpr int kPixelBits = 32;  // blue, green, red, alpha

// value scaled by weight / 255, truncating.
inline uint8_t Scale255(int value, int weight) { return static_cast<uint8_t>(value * weight / kOpaque); }

}  // namespace rastrelle::resample
