// The AVX2 row forms of the colour conversions: eight pixels a step.
#include "colour/lane_colour_rows.h"
#include "colour/lanes32_avx2.h"

namespace kxipp {

namespace {

template <auto Row>
struct Avx2Entry;

template <typename... Args, void (*Row)(Args...)>
struct Avx2Entry<Row> {
    KXIPP_AVX2 __attribute__((flatten)) static void Run(Args... args) { Row(args...); }
};

}  // namespace

const ColourRows kAvx2ColourRows = LaneColourRows<Lanes8, Avx2Entry>();

}  // namespace kxipp
