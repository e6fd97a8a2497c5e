// The grey row steps written once over a vector operations type O (<kxipp/lanes.h>): each pixel in
// a 32-bit lane. The SSE2 and AVX2 forms instantiate them with their own file-local types; the
// pixels after the last whole vector take the scalar steps.
#pragma once

#include "pcl/grey_row_kernels.h"
#include "pcl/pixel_channels.h"

#include <cstddef>
#include <cstdint>

namespace rastrelle::grey_rows {

namespace {

// The grey level of each pixel, in the low byte of its lane. Each weighted channel and their
// sum fit the low 16 bits of the lane, whose high half stays 0.
template <class O>
typename O::V GreyLevels(typename O::V pixels) {
    const typename O::V byte = O::Words(0xff);
    const typename O::V blue = O::And(pixels, byte);
    const typename O::V green = O::And(O::template WordsRight<8>(pixels), byte);
    const typename O::V red = O::And(O::template WordsRight<16>(pixels), byte);
    const typename O::V sum = O::Add16(O::Add16(O::MulLow16(blue, O::Words(kBlueGreyWeight)),
                                                O::MulLow16(green, O::Words(kGreenGreyWeight))),
                                       O::MulLow16(red, O::Words(kRedGreyWeight)));
    return O::template WordsRight<kHundredthShift - 16>(O::MulHigh16(sum, O::Words(kHundredth)));
}

// The pixels' alpha with the lanes' low bytes in blue, green and red.
template <class O>
typename O::V WithColourOf(typename O::V pixels, typename O::V levels) {
    const typename O::V alpha = O::And(pixels, O::Words(0xff000000u));
    const typename O::V two = O::Or(levels, O::template WordsLeft<8>(levels));
    return O::Or(alpha, O::Or(two, O::template WordsLeft<16>(levels)));
}

template <class O>
void Grey(uint8_t* p, size_t count) {
    constexpr size_t kPixels = O::kLanes / 4;
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const typename O::V pixels = O::Load(p);
        O::Store(p, WithColourOf<O>(pixels, GreyLevels<O>(pixels)));
    }
    GreyScalar(p, count - i);
}

// A level below 0 or above 254 decides the same for every grey level as -1 or 255.
template <class O>
void Threshold(uint8_t* p, size_t count, int level) {
    constexpr size_t kPixels = O::kLanes / 4;
    const typename O::V limit = O::Words(static_cast<uint32_t>(level < -1 ? -1 : level > 255 ? 255 : level));
    const typename O::V white = O::Words(0xff);
    size_t i = 0;
    for (; i + kPixels <= count; i += kPixels, p += 4 * kPixels) {
        const typename O::V pixels = O::Load(p);
        O::Store(p, WithColourOf<O>(pixels, O::And(O::WordsAbove(GreyLevels<O>(pixels), limit), white)));
    }
    ThresholdScalar(p, count - i, level);
}

template <class O>
constexpr GreyRowKernels kLaneKernels{Grey<O>, Threshold<O>};

}  // namespace

}  // namespace rastrelle::grey_rows
