// The row kernels of erosion and dilation: the minimum or maximum of bytes down a set of rows and
// across neighbouring pixels of one row, and the two byte operations the morphology state needs.
#pragma once

#include "ipp_types.h"

#include <cstddef>

namespace kxipp {

struct PickRows {
    // out[i] = the pick of rows[k][i] over k in [0, count), for i in [0, n).
    void (*down)(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t n);
    // out[i] = the pick of in[i + 4 k] over k in [0, taps): taps neighbouring 4-byte pixels.
    void (*across)(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t n);
};

// The kernels of one level; every level gives identical bytes.
struct MorphRows {
    PickRows min;
    PickRows max;
    // The gradient's two picks at once: low[i] and high[i] the minimum and maximum down the rows,
    // then out[i] = the maximum of high across taps pixels less the minimum of low.
    void (*downBoth)(const Ipp8u* const* rows, int count, Ipp8u* low, Ipp8u* high, std::ptrdiff_t n);
    void (*acrossDifference)(const Ipp8u* high, const Ipp8u* low, int taps, Ipp8u* out, std::ptrdiff_t n);
    // out[i] = a[i] - b[i], modulo 256.
    void (*subtract)(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t n);
    // Bytes 0 to 2 of each of the n / 4 pixels of out from in; out's byte 3 is kept.
    void (*colour)(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t n);
};

// The kernels of the level in force.
const MorphRows& PickMorphRows();

}  // namespace kxipp
