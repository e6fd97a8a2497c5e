// Division of bounded unsigned integers by a fixed divisor through one 64-bit multiplication and
// shift, exact for every dividend below the bound (Granlund and Montgomery's invariant-divisor
// method), and the plain division for wider dividends.
#pragma once

#include <cstdint>

namespace kxipp {

// Bits needed to hold value.
inline int BitLength(uint64_t value) {
    int bits = 0;
    while (bits < 64 && (value >> bits) != 0) ++bits;
    return bits;
}

class ExactDivider {
public:
    using Dividend = uint32_t;
    static constexpr int kMaxDividendBits = 31;

    // Dividends below 2^dividendBits (at most kMaxDividendBits); divisor from 1 to 2^dividendBits.
    // The multiplier is ceil(2^(dividendBits + l) / divisor) with 2^l the divisor rounded up to a
    // power of two: at most 2^32, so every product stays below 2^63.
    ExactDivider(uint32_t divisor, int dividendBits) : shift_(dividendBits + BitLength(divisor - 1)) {
        const uint64_t power = uint64_t{1} << shift_;
        multiplier_ = power / divisor + (power % divisor != 0);
    }

    uint32_t operator()(uint32_t dividend) const { return static_cast<uint32_t>((dividend * multiplier_) >> shift_); }

private:
    int shift_;
    uint64_t multiplier_;
};

class PlainDivider {
public:
    using Dividend = uint64_t;
    explicit PlainDivider(uint64_t divisor) : divisor_(divisor) {}
    uint64_t operator()(uint64_t dividend) const { return dividend / divisor_; }

private:
    uint64_t divisor_;
};

}  // namespace kxipp
