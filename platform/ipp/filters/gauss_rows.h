// The two passes of the 3 x 3 Gauss filter over a row, at each instruction-set level: column sums
// of three rows, then the rounded mean of three column sums a pixel apart. Every level gives the
// same bytes; the vector levels take 16 or 32 bytes a step and leave what is over to the plain one.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstdint>

namespace kxipp {

struct GaussRows {
    // sums[i] = up[i] + 2 mid[i] + down[i], i in [0, n).
    void (*columns)(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, uint16_t* sums, std::ptrdiff_t n);
    // out[i] = (sums[i - 4] + 2 sums[i] + sums[i + 4] + 8) >> 4, i in [0, n).
    void (*rows)(const uint16_t* sums, Ipp8u* out, std::ptrdiff_t n);
};

extern const GaussRows kScalarGaussRows;
extern const GaussRows kSse2GaussRows;
extern const GaussRows kAvx2GaussRows;

}  // namespace kxipp
