// Alphas scaled by a percentage, the step every percentage blend starts with.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace rastrelle {

inline constexpr int kPercentFull = 100;

// alpha x percent / 100, truncating, for every alpha at one percentage. Percentages outside
// 0 to 100 are taken as the nearer end, which keeps every blend's result inside the byte range.
class AlphaScale {
public:
    explicit AlphaScale(int percent) : percent_(std::clamp(percent, 0, kPercentFull)) {
        for (int alpha = 0; alpha < 256; ++alpha)
            scaled_[alpha] = static_cast<uint8_t>(alpha * percent_ / kPercentFull);
    }
    int operator[](uint8_t alpha) const { return scaled_[alpha]; }
    // The percentage taken, 0 to 100.
    int Percent() const { return percent_; }

private:
    int percent_;
    std::array<uint8_t, 256> scaled_;
};

}  // namespace rastrelle
