// The plain C++ row kernels of erosion and dilation: the reference form, and the tails of the
// vector forms (each takes the range [begin, n) of bytes).
#pragma once

#include "morphology/min_max.h"

#include <cstddef>

namespace kxipp::scalar {

template <typename Pick>
void Down(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t n) {
    const Pick pick;
    for (std::ptrdiff_t i = begin; i < n; ++i) {
        Ipp8u v = rows[0][i];
        for (int k = 1; k < count; ++k) v = pick(v, rows[k][i]);
        out[i] = v;
    }
}

template <typename Pick>
void Across(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t n) {
    const Pick pick;
    for (std::ptrdiff_t i = begin; i < n; ++i) {
        Ipp8u v = in[i];
        for (int k = 1; k < taps; ++k) v = pick(v, in[i + 4 * k]);
        out[i] = v;
    }
}

inline void Subtract(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = begin; i < n; ++i) out[i] = static_cast<Ipp8u>(a[i] - b[i]);
}

// begin and n are multiples of 4.
inline void Colour(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t n) {
    for (std::ptrdiff_t p = begin; p < n; p += 4) {
        out[p] = in[p];
        out[p + 1] = in[p + 1];
        out[p + 2] = in[p + 2];
    }
}

}  // namespace kxipp::scalar
