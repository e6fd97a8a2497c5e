// Operations types for kernels written once for every level: O::V holds O::kLanes bytes (one in
// the plain form, 16 or 32 in the vector forms) with O::Load, O::Store, O::StoreColour, O::Min,
// O::Max and O::Sub. The vector forms also see their bytes as 4-byte pixels, O::kLanes / 4 of
// them: O::Words, O::And, O::Or, O::Xor, 32-bit shifts and comparison, 16-bit sums and products,
// O::ReversedPixels and O::TransposePixels; and rows of 16-bit sums (O::LoadHalves, O::Widened,
// O::PackedHalves) with their 16- and 32-bit arithmetic, for kernels whose rows keep a scalar step
// of their own for the tail. Each form's file instantiates the kernels with its own types, which are file-local
// (these headers define them in an unnamed namespace), so no instantiation is shared between files
// compiled for different processors. Here: the plain form, and the row drivers.
//
// The colour conversions' lanes (colour/lanes32_*.h) are another family on purpose: values with
// 32-bit arithmetic operators, one pixel or one number per lane, for kernels that have no plain
// instantiation, while these are byte operations with a one-byte plain form that runs the same
// kernel as the scalar reference.
#pragma once

#include "ipp_types.h"

#include <cstddef>

namespace kxipp {

namespace {

struct ByteLanes {
    using V = Ipp8u;
    static constexpr std::ptrdiff_t kLanes = 1;
    static V Load(const Ipp8u* p) { return *p; }
    static void Store(Ipp8u* p, V v) { *p = v; }
    // Byte i of out, unless it is a pixel's byte 3.
    static void StoreColour(Ipp8u* out, std::ptrdiff_t i, V v) {
        if (i % 4 != 3) out[i] = v;
    }
    static V Min(V a, V b) { return a < b ? a : b; }
    static V Max(V a, V b) { return a < b ? b : a; }
    static V Sub(V a, V b) { return static_cast<V>(a - b); }
};

}  // namespace

// Calls run(ops, begin, end) over [0, n): with ops an O over the whole steps of O::kLanes, then
// with a ByteLanes over the rest.
template <class O, class Run>
void WithPlainTail(std::ptrdiff_t n, Run&& run) {
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    run(O{}, 0, bulk);
    if (bulk < n) run(ByteLanes{}, bulk, n);
}

// The same, but the rest is one more step of O moved back to end at n, for kernels that never read
// what they write (the step writes a few bytes again, with the values they already have); a row
// narrower than one step runs with a ByteLanes.
template <class O, class Run>
void OverlappingLastStep(std::ptrdiff_t n, Run&& run) {
    if (n < O::kLanes) {
        run(ByteLanes{}, 0, n);
        return;
    }
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    run(O{}, 0, bulk);
    if (bulk < n) run(O{}, n - O::kLanes, n);
}

}  // namespace kxipp
