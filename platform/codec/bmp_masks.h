// Reading one channel of a 16- or 32-bit bit-field pixel as an 8-bit value.
#pragma once

#include <array>
#include <cstdint>

namespace kxcodec {

class BmpChannelReader {
public:
    // absent is the value of a channel whose mask is 0.
    BmpChannelReader(uint32_t mask, uint8_t absent);

    uint8_t operator()(uint32_t pixel) const { return scale_[((pixel & mask_) >> shift_) >> drop_]; }

private:
    uint32_t mask_;
    int shift_ = 0;
    int drop_ = 0;  // low bits of fields wider than 8 bits, which 8 bits cannot keep
    std::array<uint8_t, 256> scale_{};
};

}  // namespace kxcodec
