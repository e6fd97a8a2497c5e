// Layout of a 32-bit pixel: the bytes blue, green, red, then alpha.
#pragma once

namespace rastrelle {

inline constexpr int kPixelBytes = 4;
inline constexpr int kColourBytes = 3;  // blue, green and red come first
inline constexpr int kAlphaByte = 3;
inline constexpr int kOpaque = 255;

}  // namespace rastrelle
