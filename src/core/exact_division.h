// Truncating division by a divisor that stays fixed over many pixels, as a multiplication.
#pragma once

#include <array>
#include <cstdint>

namespace rastrelle {

// n / divisor for 1 <= divisor <= 255 and 0 <= n <= 255 x divisor (a divisor of 0 gives 0), the range of a weighted
// sum of colour bytes divided by the sum of its weights. With m = ceil(2^32 / divisor) the
// product n x m / 2^32 exceeds n / divisor by less than 1 / divisor in that range, so its
// integer part is the quotient.
class ExactDivision {
public:
    explicit ExactDivision(uint32_t divisor) : multiplier_(kMultipliers[divisor]) {}

    uint32_t operator()(uint32_t n) const { return static_cast<uint32_t>((n * multiplier_) >> 32); }

private:
    static constexpr std::array<uint64_t, 256> kMultipliers = [] {
        std::array<uint64_t, 256> m{};
        for (uint64_t d = 1; d < m.size(); ++d) m[d] = ((uint64_t{1} << 32) + d - 1) / d;
        return m;
    }();

    uint64_t multiplier_;
};

}  // namespace rastrelle
