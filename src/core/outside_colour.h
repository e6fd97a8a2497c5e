// Colours that the geometry operations write where a destination pixel has no source pixel.
#pragma once

#include <cstdint>
#include <cstring>

namespace rastrelle {

using Bgra = uint8_t[4];

inline constexpr Bgra kTransparentWhite = {255, 255, 255, 0};
inline constexpr Bgra kOpaqueWhite = {255, 255, 255, 255};

inline void StoreBgra(uint8_t* pixel, const Bgra& colour) { std::memcpy(pixel, colour, sizeof(Bgra)); }

}  // namespace rastrelle
