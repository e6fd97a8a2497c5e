// Fixed-point scales of the resampling passes, shared by their scalar and vector forms.
#pragma once

#include "geometry/resize_passes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kxipp {

// Right shift that brings a weighted sum into the output's scale, and the rounding term a sum
// starts from so that the shift rounds to nearest.
template <typename Out>
inline constexpr int kShift = std::is_same_v<Out, int16_t> ? kWeightBits - kIntermediateBits
                                                           : kWeightBits + kIntermediateBits;
template <typename Out>
inline constexpr int32_t kRounding = int32_t{1} << (kShift<Out> - 1);

// dst[i] for i in [begin, n): the weighted sum of rows[k][i].
template <typename In, typename Out>
void BlendRowsScalar(const In* const* rows, const int16_t* weights, int rowCount, Out* dst, int begin, int n) {
    for (int i = begin; i < n; ++i) {
        int32_t sum = kRounding<Out>;
        for (int k = 0; k < rowCount; ++k) sum += int32_t{weights[k]} * rows[k][i];
        dst[i] = static_cast<Out>(sum >> kShift<Out>);
    }
}

// Weights k and k + 1 as one 32-bit lane: the pair a 16-bit multiply-add takes.
inline int32_t WeightPairBits(const int16_t* weights, int k) {
    int32_t pair;
    std::memcpy(&pair, weights + k, sizeof pair);
    return pair;
}

}  // namespace kxipp
