// The emboss written once over a vector operations type O (<kxipp/lanes.h>): O::kLanes / 4 pixels
// a step, each in a 32-bit lane. The SSE2 and AVX2 forms instantiate it with their own file-local
// types (the AVX2 one inside its target region, with the SSE2 steps for its tail).
#pragma once

#include "pcl/emboss_rows.h"

#include <cstdint>

namespace rastrelle::emboss_rows {

// 21846 / 65536 is a third: the high half of the product, plus one for a negative sum, is the
// sum divided by 3 and truncated for every sum of -765 .. 765.
inline constexpr int16_t kThird = 21846;

namespace {

template <class O>
struct EmbossLanes {
    using V = typename O::V;
    V level, mid, third, byte, blueAndRed, ones, alpha;

    explicit EmbossLanes(int vectorLevel)
        : level(O::Halves(static_cast<uint16_t>(vectorLevel))),
          mid(O::Halves(kMidGrey)),
          third(O::Halves(kThird)),
          byte(O::Words(0xFF)),
          blueAndRed(O::Words(0x00FF00FF)),
          ones(O::Halves(1)),
          alpha(O::Words(0xFF000000u)) {}

    // Each pixel's colour sum less its right neighbour's: blue and red as the 16-bit halves of
    // their words, their differences summed by one product with ones, then green's.
    V Differences(V here, V right) const {
        const V blueRed = O::Madd16(O::Sub16(O::And(here, blueAndRed), O::And(right, blueAndRed)), ones);
        const V green = O::Sub32(O::And(O::template WordsRight<8>(here), byte),
                                 O::And(O::template WordsRight<8>(right), byte));
        return O::Add32(blueRed, green);
    }

    // The pixels from p, reading the pixels one after them before anything is written. Each
    // pixel's difference fits the low 16 bits of its lane, where the relief is worked out and
    // held to a byte; what the high halves give is dropped.
    void Step(uint8_t* p) const {
        const V here = O::Load(p);
        const V d = Differences(here, O::Load(p + 4));
        const V thirds = O::Sub16(O::MulHighSigned16(d, third), O::template HalvesRightSigned<15>(d));
        const V relief = O::AddSaturated16(O::MulLow16(thirds, level), mid);
        const V grey = O::And(O::Max16(O::Min16(relief, O::Halves(255)), O::Halves(0)), byte);
        const V spread = O::Or(O::Or(grey, O::template WordsLeft<8>(grey)), O::template WordsLeft<16>(grey));
        O::Store(p, O::Or(spread, O::And(here, alpha)));
    }
};

// Pixels from .. count - 1 a step of O at a time; returns where the steps stopped.
template <class O>
int EmbossSteps(uint8_t* pixels, int from, int count, int vectorLevel) {
    constexpr int kPixels = O::kLanes / 4;
    const EmbossLanes<O> lanes(vectorLevel);
    int x = from;
    for (; x + kPixels <= count; x += kPixels) lanes.Step(pixels + 4 * x);
    return x;
}

}  // namespace

}  // namespace rastrelle::emboss_rows
