/*
 * Converts between RGB bytes and CMYK inks, where 255 is the strongest ink. Integer rounding means
 * a round trip can be off by one.
 */
#include <rastrelle/pcl_color.h>

#include <algorithm>
#include <cstdint>

namespace {

// ((v * (256 - k)) >> 8) + k with the wrapping of 32-bit machine arithmetic: only its low
// byte is kept, and callers may pass any int.
uint32_t UnderCover(int v, int k) {
    // The unsigned product wraps without undefined behaviour, and the cast back to signed makes
    // the shift carry the sign.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(v) * (256u - static_cast<uint32_t>(k)));
    return static_cast<uint32_t>(product >> 8) + static_cast<uint32_t>(k);
}

uint8_t Complement(uint32_t v) { return static_cast<uint8_t>(~v); }

}  // namespace

void FCColor::RGBtoCMYK(const tagRGBTRIPLE& rgb, int* c, int* m, int* y, int* k) {
    const int cyan = 255 - rgb.rgbtRed;
    const int magenta = 255 - rgb.rgbtGreen;
    const int yellow = 255 - rgb.rgbtBlue;
    // The divisor 256 - black is at least 1. Red 200, green 100, blue 50 give black 55, cyan 0,
    // magenta 25600 / 201 = 127 and yellow 191.
    const int black = std::min({cyan, magenta, yellow});
    *k = black;
    *c = ((cyan - black) * 256) / (256 - black);
    *m = ((magenta - black) * 256) / (256 - black);
    *y = ((yellow - black) * 256) / (256 - black);
}

tagRGBTRIPLE FCColor::CMYKtoRGB(int c, int m, int y, int k) {
    uint32_t cyan = static_cast<uint32_t>(c);
    uint32_t magenta = static_cast<uint32_t>(m);
    uint32_t yellow = static_cast<uint32_t>(y);
    // With k = 0 UnderCover would return the same low byte, so skipping it changes nothing.
    if (k != 0) {
        cyan = UnderCover(c, k);
        magenta = UnderCover(m, k);
        yellow = UnderCover(y, k);
    }
    return tagRGBTRIPLE{Complement(yellow), Complement(magenta), Complement(cyan)};
}
