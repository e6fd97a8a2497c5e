// Premultiplied alpha, as a picture drawn over transparent black holds it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kxcodec {

inline constexpr int kOpaque = 255;

// c x a / 255, rounded to nearest.
inline uint8_t Premultiply(unsigned c, unsigned a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

// Premultiplies count pixels of blue, green, red, straight alpha in place.
inline void PremultiplyBgra(uint8_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i, pixels += 4) {
        const unsigned a = pixels[3];
        if (a == kOpaque) continue;
        pixels[0] = Premultiply(pixels[0], a);
        pixels[1] = Premultiply(pixels[1], a);
        pixels[2] = Premultiply(pixels[2], a);
    }
}

}  // namespace kxcodec
