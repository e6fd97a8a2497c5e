// The SSE2 row forms of the colour conversions: four pixels a step.
#include "colour/lane_colour_rows.h"
#include "colour/lanes32_sse2.h"

namespace kxipp {

namespace {

template <auto Row>
struct Sse2Entry;

template <typename... Args, void (*Row)(Args...)>
struct Sse2Entry<Row> {
    __attribute__((flatten)) static void Run(Args... args) { Row(args...); }
};

}  // namespace

const ColourRows kSse2ColourRows = LaneColourRows<Lanes4, Sse2Entry>();

}  // namespace kxipp
