// The plain C++ Gauss row passes: the vector levels' row tails.
#include "filters/gauss_rows.h"

namespace kxipp {

namespace {

void Columns(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, uint16_t* sums, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) sums[i] = static_cast<uint16_t>(up[i] + 2 * mid[i] + down[i]);
}

void Rows(const uint16_t* sums, Ipp8u* out, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) out[i] = static_cast<Ipp8u>((sums[i - 4] + 2 * sums[i] + sums[i + 4] + 8) >> 4);
}

}  // namespace

const GaussRows kScalarGaussRows{Columns, Rows};

}  // namespace kxipp
