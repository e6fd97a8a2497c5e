// Byte access for lanes of 4-byte pixels, one pixel per lane (V is Lanes4 or Lanes8).
#pragma once

#include <cstdint>

namespace kxipp {

// Byte k of each lane.
template <int k, typename V>
V ByteLane(V pixels) {
    return Shr<8 * k>(pixels) & V::Splat(0xFF);
}

// Pixels whose bytes 0, 1, 2 are the lanes of b0, b1, b2 (values 0..255) and byte 3 is 0.
template <typename V>
V Bytes(V b0, V b1, V b2) {
    return b0 | Shl<8>(b1) | Shl<16>(b2);
}

// Small lanes clamped to 0..255.
template <typename V>
V ClampByte(V x) {
    return MaxSmall(MinSmall(x, V::Splat(255)), V::Splat(0));
}

// Both signed 16-bit halves of a lane, lo in the low one.
constexpr int32_t HalfPair(int32_t lo, int32_t hi) {
    return static_cast<int32_t>((static_cast<uint32_t>(hi) << 16) | (static_cast<uint32_t>(lo) & 0xFFFFu));
}

}  // namespace kxipp
