// The entries of a level's erosion and dilation row kernels over its operations type O (see
// kxipp/lanes.h); row tails take the plain form.
#pragma once

#include "morphology/pick_kernels.h"
#include "morphology/pick_rows.h"

namespace kxipp::morphology {
namespace {

// Three rows or taps, the 3 x 3 case, are fixed at compile time.
template <class O, bool maximum>
void DownRow(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        using Ops = decltype(ops);
        count == 3 ? Down<Ops, maximum, 3>(rows, count, out, begin, end)
                   : Down<Ops, maximum, 0>(rows, count, out, begin, end);
    });
}

template <class O, bool maximum>
void AcrossRow(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        using Ops = decltype(ops);
        taps == 3 ? Across<Ops, maximum, 3>(in, taps, out, begin, end)
                  : Across<Ops, maximum, 0>(in, taps, out, begin, end);
    });
}

template <class O>
void DownBothRow(const Ipp8u* const* rows, int count, Ipp8u* low, Ipp8u* high, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        using Ops = decltype(ops);
        count == 3 ? DownBoth<Ops, 3>(rows, count, low, high, begin, end)
                   : DownBoth<Ops, 0>(rows, count, low, high, begin, end);
    });
}

template <class O>
void AcrossDifferenceRow(const Ipp8u* high, const Ipp8u* low, int taps, Ipp8u* out, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        using Ops = decltype(ops);
        taps == 3 ? AcrossDifference<Ops, 3>(high, low, taps, out, begin, end)
                  : AcrossDifference<Ops, 0>(high, low, taps, out, begin, end);
    });
}

template <class O>
void SubtractRow(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Subtract<decltype(ops)>(a, b, out, begin, end);
    });
}

template <class O>
void ColourRow(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t n) {
    WithPlainTail<O>(n, [&](auto ops, std::ptrdiff_t begin, std::ptrdiff_t end) {
        Colour<decltype(ops)>(in, out, begin, end);
    });
}

template <class O>
constexpr MorphRows kEntries{{DownRow<O, false>, AcrossRow<O, false>},
                             {DownRow<O, true>, AcrossRow<O, true>},
                             DownBothRow<O>,
                             AcrossDifferenceRow<O>,
                             SubtractRow<O>,
                             ColourRow<O>};

}  // namespace
}  // namespace kxipp::morphology
