// The box blur's row steps in SSE2: two columns at a time, one output pixel at a time.
#include "pcl/box_blur_rows.h"

#include "colour/lanes32_sse2.h"
#include "pcl/box_blur_lanes.h"

namespace rastrelle::box_rows {

namespace {

template <BoxAlpha Alpha>
struct Sse2Row {
    static void Write(const int32_t* sums, int n, int width, uint8_t* out) {
        PixelByPixel<Alpha>(FirstWindow(sums, n), sums, n, 0, width, out);
    }
};

}  // namespace

const BoxRowKernels kSse2{UpdateColumns<Lanes4>, WriteRowOf<Sse2Row>};

}  // namespace rastrelle::box_rows
