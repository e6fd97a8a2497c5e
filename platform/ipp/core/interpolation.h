// Interpolation codes: the base mode and the flags that may be OR-ed into it.
#pragma once

#include "ipp_types.h"

namespace kxipp {

inline constexpr int kInterpolationFlags = IPPI_ANTIALIASING | IPPI_SUBPIXEL_EDGE | IPPI_SMOOTH_EDGE;

inline constexpr int BaseMode(int interpolation) { return interpolation & ~kInterpolationFlags; }
inline constexpr bool HasFlag(int interpolation, int flag) { return (interpolation & flag) != 0; }

}  // namespace kxipp
