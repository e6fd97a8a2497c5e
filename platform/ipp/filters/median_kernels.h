// The median filters' row kernels, written once over an operations type O (see kxipp/lanes.h).
#pragma once

#include <kxipp/lanes.h>
#include "filters/median25_network.h"
#include "ipp_types.h"

#include <cstddef>

namespace kxipp::median {

constexpr std::ptrdiff_t kPixel = 4;

template <class O>
typename O::V Median3(typename O::V a, typename O::V b, typename O::V c) {
    return O::Max(O::Min(a, b), O::Min(O::Max(a, b), c));
}

template <class O>
void Order(typename O::V& a, typename O::V& b) {
    const typename O::V low = O::Min(a, b);
    b = O::Max(a, b);
    a = low;
}

// Of five values: the lower pair maximum and the upper pair minimum bracket the median with e.
template <class O>
typename O::V Median5(typename O::V a, typename O::V b, typename O::V c, typename O::V d, typename O::V e) {
    return Median3<O>(e, O::Max(O::Min(a, b), O::Min(c, d)), O::Min(O::Max(a, b), O::Max(c, d)));
}

// Each kernel runs over the bytes [begin, end), in steps of O::kLanes.

// out[i] = the median of a[i], b[i] and c[i].
template <class O>
void Three(const Ipp8u* a, const Ipp8u* b, const Ipp8u* c, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        O::Store(out + i, Median3<O>(O::Load(a + i), O::Load(b + i), O::Load(c + i)));
    }
}

// Bytes 0 to 2 of each pixel of out: the median of the cross up[i], mid[i - 4], mid[i],
// mid[i + 4], down[i]; byte 3 is not written.
template <class O>
void Cross(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, Ipp8u* out, std::ptrdiff_t begin,
           std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        O::StoreColour(out, i,
                       Median5<O>(O::Load(up + i), O::Load(mid + i - kPixel), O::Load(mid + i),
                                  O::Load(mid + i + kPixel), O::Load(down + i)));
    }
}

// sorted[r][i] = rank r of rows[0][i] .. rows[count - 1][i], for a column of 3 or 5.
template <class O, int count>
void SortColumns(const Ipp8u* const* rows, Ipp8u* const* sorted, std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V v[count];
        for (int r = 0; r < count; ++r) v[r] = O::Load(rows[r] + i);
        if constexpr (count == 3) {
            Order<O>(v[0], v[1]);
            Order<O>(v[1], v[2]);
            Order<O>(v[0], v[1]);
        } else {
            static_assert(count == 5);
            Order<O>(v[0], v[1]);
            Order<O>(v[3], v[4]);
            Order<O>(v[2], v[4]);
            Order<O>(v[2], v[3]);
            Order<O>(v[0], v[3]);
            Order<O>(v[0], v[2]);
            Order<O>(v[1], v[4]);
            Order<O>(v[1], v[3]);
            Order<O>(v[1], v[2]);
        }
        for (int r = 0; r < count; ++r) O::Store(sorted[r] + i, v[r]);
    }
}

// out[i] = the median of the 3 x 3 block whose sorted columns start at i, i + 4 and i + 8: the
// largest of the columns' minima, the median of their medians and the smallest of their maxima
// bracket it.
template <class O>
void Median9OfSortedColumns(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    const Ipp8u *low = sorted[0], *mid = sorted[1], *high = sorted[2];
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        const auto at = [&](const Ipp8u* p, int c) { return O::Load(p + i + kPixel * c); };
        const typename O::V lows = O::Max(O::Max(at(low, 0), at(low, 1)), at(low, 2));
        const typename O::V highs = O::Min(O::Min(at(high, 0), at(high, 1)), at(high, 2));
        O::Store(out + i, Median3<O>(lows, Median3<O>(at(mid, 0), at(mid, 1), at(mid, 2)), highs));
    }
}

// out[i] = the median of the 5 x 5 block whose sorted columns start at i, i + 4, .. i + 16.
template <class O>
void Median25OfSortedColumns(const Ipp8u* const* sorted, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V s[5][5];
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) s[r][c] = O::Load(sorted[r] + i + kPixel * c);
        O::Store(out + i, Median25OfSortedColumns<O>(s));
    }
}

}  // namespace kxipp::median
