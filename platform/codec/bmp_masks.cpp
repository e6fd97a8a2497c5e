#include "bmp_masks.h"

#include <bit>

namespace kxcodec {

namespace {

// A field of n < 8 bits becomes 8 bits by repeating its bits below itself, so 0 stays 0 and the
// largest value becomes 255 (for 5 bits: v << 3 | v >> 2).
uint8_t Widen(unsigned v, int bits) {
    unsigned wide = v << (8 - bits);
    for (int shift = 8 - 2 * bits; shift > -bits; shift -= bits) wide |= shift >= 0 ? v << shift : v >> -shift;
    return static_cast<uint8_t>(wide);
}

}  // namespace

BmpChannelReader::BmpChannelReader(uint32_t mask, uint8_t absent) : mask_(mask) {
    if (mask == 0) {
        scale_[0] = absent;
        return;
    }
    shift_ = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    drop_ = bits > 8 ? bits - 8 : 0;
    const int kept = bits - drop_;
    for (unsigned v = 0; v < (1u << kept); ++v) scale_[v] = Widen(v, kept);
}

}  // namespace kxcodec
