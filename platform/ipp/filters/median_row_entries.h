// The entries of a level's median row kernels over its operations type O (see core/lanes.h).
#pragma once

#include "filters/median_kernels.h"
#include "filters/median_rows.h"

namespace kxipp::median {
namespace {

template <class O>
void ThreeRow(const Ipp8u* a, const Ipp8u* b, const Ipp8u* c, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Three<decltype(ops)>(a, b, c, out, begin, end);
    });
}

template <class O>
void CrossRow(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Cross<decltype(ops)>(up, mid, down, out, begin, end);
    });
}

// Sorts the columns of the widened row into scratch, then selects from them.
template <class O, int side>
void SquareRow(const Ipp8u* const* rows, Ipp8u* out, std::ptrdiff_t n, Ipp8u* scratch) {
    const std::ptrdiff_t widened = n + kPixel * (side - 1);
    Ipp8u* sorted[side];
    for (int r = 0; r < side; ++r) sorted[r] = scratch + r * widened;
    OverlappingLastStep<O>(widened, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        SortColumns<decltype(ops), side>(rows, sorted, begin, end);
    });
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        if constexpr (side == 3) {
            Median9OfSortedColumns<decltype(ops)>(sorted, out, begin, end);
        } else {
            Median25OfSortedColumns<decltype(ops)>(sorted, out, begin, end);
        }
    });
}

template <class O>
constexpr MedianRows kEntries{ThreeRow<O>, CrossRow<O>, SquareRow<O, 3>, SquareRow<O, 5>};

}  // namespace
}  // namespace kxipp::median
