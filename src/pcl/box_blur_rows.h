// The two row steps of the box blur over 32-bit window sums, in scalar, SSE2 and AVX2 forms
// that give identical bytes. Column sums are 4 int32 per frame column (blue, green and red
// times the weight, then the weight), preceded by one column of zeros.
#pragma once

#include "pcl/box_blur_core.h"

#include <cstdint>

namespace rastrelle {

struct BoxRowKernels {
    // For each of count columns: sums += weighted(enter) - weighted(leave), where a 4-byte
    // frame pixel weighs its fourth byte.
    void (*updateColumns)(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count);
    // The 4-byte pixels x < width of an output row: the window over columns x .. x + n - 1,
    // colours divided by its weight (0 for no weight), the fourth byte by n * n under alpha.
    void (*writeRow)(const int32_t* sums, int n, int width, BoxAlpha alpha, uint8_t* out);
};

// The same steps for the weights alone, one sum per column.
struct BoxWeightKernels {
    void (*updateWeights)(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count);
    // Each pixel's window weight divided by n * n.
    void (*writeMeans)(const int32_t* sums, int n, int width, uint8_t* out);
};

// The forms for the level in force.
const BoxRowKernels& PickBoxRowKernels();
const BoxWeightKernels& PickBoxWeightKernels();

namespace box_rows {

extern const BoxRowKernels kScalar;
extern const BoxRowKernels kSse2;
extern const BoxRowKernels kAvx2;
extern const BoxWeightKernels kWeightsScalar;
extern const BoxWeightKernels kWeightsSse2;

}  // namespace box_rows

}  // namespace rastrelle
