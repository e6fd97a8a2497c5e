// Division of bounded unsigned integers by a fixed divisor through one multiplication and shift,
// exact for every dividend below the bound (Granlund and Montgomery's invariant-divisor method).
#pragma once

#include <cstdint>

namespace kxipp {

class ExactDivider {
public:
    // Dividends below 2^dividendBits, at most 62 bits; divisor at least 1.
    ExactDivider(uint64_t divisor, int dividendBits) {
        int divisorBits = 0;
        while ((uint64_t{1} << divisorBits) < divisor) ++divisorBits;
        shift_ = dividendBits + divisorBits;
        multiplier_ = static_cast<uint64_t>(((unsigned __int128){1} << shift_) / divisor + 1);
        if ((((unsigned __int128){1} << shift_) % divisor) == 0) --multiplier_;
    }

    uint64_t operator()(uint64_t dividend) const {
        return static_cast<uint64_t>(((unsigned __int128)dividend * multiplier_) >> shift_);
    }

private:
    uint64_t multiplier_;
    int shift_;
};

// Bits needed to hold value.
inline int BitLength(uint64_t value) {
    int bits = 0;
    while (bits < 64 && (value >> bits) != 0) ++bits;
    return bits;
}

}  // namespace kxipp
