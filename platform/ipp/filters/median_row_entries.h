// The entries of a level's median row kernels over its operations type O (see kxipp/lanes.h).
#pragma once

#include "filters/median_kernels.h"
#include "filters/median_rows.h"

namespace kxipp::median {
namespace {

// The kernel is instantiated for the type of ops, not for O, so it follows whatever step the
// helper asks for; the value of ops is not used. Bytes covered twice come out the same as long as
// out is separate from the inputs.
template <class O>
void ThreeRow(const Ipp8u* a, const Ipp8u* b, const Ipp8u* c, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Three<decltype(ops)>(a, b, c, out, begin, end);
    });
}

// Reads mid from 4 bytes before the row to 4 bytes after its n bytes.
template <class O>
void CrossRow(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Cross<decltype(ops)>(up, mid, down, out, begin, end);
    });
}

// Here side is the column height, and SortColumns compiles for 3 and 5 only.
template <class O, int side>
void SortRow(const Ipp8u* const* rows, Ipp8u* const* sorted, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        SortColumns<decltype(ops), side>(rows, sorted, begin, end);
    });
}

// The sorted rows must reach 8 bytes beyond n, for the block's third column.
template <class O>
void Select9Row(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Median9OfSortedColumns<decltype(ops)>(sorted, out, begin, end);
    });
}

// Needs 16 bytes beyond n, for the fifth column.
template <class O>
void Select25Row(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t n) {
    OverlappingLastStep<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Median25OfSortedColumns<decltype(ops)>(sorted, out, begin, end);
    });
}

// The order must match the fields of MedianRows.
template <class O>
constexpr MedianRows kEntries{ThreeRow<O>, CrossRow<O>, SortRow<O, 3>, Select9Row<O>, SortRow<O, 5>, Select25Row<O>};

}  // namespace
}  // namespace kxipp::median
