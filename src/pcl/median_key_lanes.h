// The median filter's keys (the blue bytes of 32-bit pixels) written once over a vector
// operations type O (<kxipp/lanes.h>): four registers of pixels masked to their blue bytes and
// narrowed into one of keys (the values fit, so the saturation never acts). The SSE2 and AVX2
// forms instantiate it with their own file-local types; the AVX2 one inside its target region.
#pragma once

#include "core/bgra_layout.h"
#include "pcl/median_rows.h"

#include <cstdint>

namespace rastrelle::median_keys {

namespace {

template <class O>
typename O::V BlueBytes(const uint8_t* pixels) {
    return O::And(O::Load(pixels), O::Words(0xFF));
}

template <class O>
void Keys(const uint8_t* pixels, int step, int count, uint8_t* keys) {
    constexpr int kPixels = O::kLanes;  // keys a step, from four registers of pixels
    if (step != kPixelBytes) return PlainMedianKeys(pixels, step, count, keys);
    int i = 0;
    for (; i + kPixels <= count; i += kPixels) {
        const uint8_t* p = pixels + kPixelBytes * i;
        O::Store(keys + i, O::PackedWords(BlueBytes<O>(p), BlueBytes<O>(p + O::kLanes), BlueBytes<O>(p + 2 * O::kLanes),
                                          BlueBytes<O>(p + 3 * O::kLanes)));
    }
    PlainMedianKeys(pixels + kPixelBytes * i, step, count - i, keys + i);
}

}  // namespace

}  // namespace rastrelle::median_keys
