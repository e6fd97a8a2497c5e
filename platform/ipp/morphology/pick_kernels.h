// The row kernels of erosion and dilation, written once over an operations type O (see
// kxipp/lanes.h). Each runs over the bytes [begin, end), in steps of O::kLanes; out may be one of
// the inputs.
#pragma once

#include <kxipp/lanes.h>
#include "ipp_types.h"

#include <cstddef>

namespace kxipp::morphology {

template <class O, bool maximum>
typename O::V PickOf(typename O::V a, typename O::V b) {
    if constexpr (maximum) {
        return O::Max(a, b);
    } else {
        return O::Min(a, b);
    }
}

// out[i] = the pick of rows[k][i] over k in [0, count); fixedCount, when not 0, is count.
template <class O, bool maximum, int fixedCount>
void Down(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    const int rowCount = fixedCount ? fixedCount : count;
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V v = O::Load(rows[0] + i);
        for (int k = 1; k < rowCount; ++k) v = PickOf<O, maximum>(v, O::Load(rows[k] + i));
        O::Store(out + i, v);
    }
}

// out[i] = the pick of in[i + 4 k] over k in [0, taps); fixedTaps, when not 0, is taps.
template <class O, bool maximum, int fixedTaps>
void Across(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    const int tapCount = fixedTaps ? fixedTaps : taps;
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V v = O::Load(in + i);
        for (int k = 1; k < tapCount; ++k) v = PickOf<O, maximum>(v, O::Load(in + i + 4 * k));
        O::Store(out + i, v);
    }
}

// low[i] and high[i] = the minimum and the maximum of rows[k][i] over k in [0, count).
template <class O, int fixedCount>
void DownBoth(const Ipp8u* const* rows, int count, Ipp8u* low, Ipp8u* high, std::ptrdiff_t begin,
              std::ptrdiff_t end) {
    const int rowCount = fixedCount ? fixedCount : count;
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V least = O::Load(rows[0] + i), most = least;
        for (int k = 1; k < rowCount; ++k) {
            const typename O::V v = O::Load(rows[k] + i);
            least = O::Min(least, v);
            most = O::Max(most, v);
        }
        O::Store(low + i, least);
        O::Store(high + i, most);
    }
}

// out[i] = the maximum of high[i + 4 k] less the minimum of low[i + 4 k], over k in [0, taps).
template <class O, int fixedTaps>
void AcrossDifference(const Ipp8u* high, const Ipp8u* low, int taps, Ipp8u* out, std::ptrdiff_t begin,
                      std::ptrdiff_t end) {
    const int tapCount = fixedTaps ? fixedTaps : taps;
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) {
        typename O::V most = O::Load(high + i), least = O::Load(low + i);
        for (int k = 1; k < tapCount; ++k) {
            most = O::Max(most, O::Load(high + i + 4 * k));
            least = O::Min(least, O::Load(low + i + 4 * k));
        }
        O::Store(out + i, O::Sub(most, least));
    }
}

template <class O>
void Subtract(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) O::Store(out + i, O::Sub(O::Load(a + i), O::Load(b + i)));
}

template <class O>
void Colour(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (std::ptrdiff_t i = begin; i < end; i += O::kLanes) O::StoreColour(out, i, O::Load(in + i));
}

}  // namespace kxipp::morphology
