// The plain C++ resampling passes, and the pick among the levels.
#include "geometry/resize_passes.h"

#include <kxipp/forms.h>

#include "geometry/resize_fixed_point.h"
#include "geometry/resize_pass_forms.h"

namespace kxipp {

namespace {

// Supplies the scalar passes as templates over sample types, one horizontal and one vertical, and
// chooses between the scalar, SSE2 and AVX2 tables.
template <typename In, typename Out>
void Resample(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    for (int x = 0; x < filter.count; ++x) {
        // Starts count from the whole row's pixel 0 while src begins at pixel origin, hence the
        // subtraction.
        const In* p = src + static_cast<std::ptrdiff_t>(filter.start[x] - origin) * 4;
        const int16_t* weights = filter.WeightsOf(x);
        for (int c = 0; c < 4; ++c) {
            // Widening a uniform 200: (200 * 16384 + 64) >> 7 = 25600, which is 200 * 128.
            int32_t sum = kRounding<Out>;
            for (int k = 0; k < filter.taps; ++k) sum += int32_t{weights[k]} * p[4 * k + c];
            dst[4 * x + c] = static_cast<Out>(sum >> kShift<Out>);
        }
    }
}

template <typename In, typename Out>
void Blend(const In* const* rows, const int16_t* weights, int rowCount, Out* dst, int n) {
    BlendRowsScalar(rows, weights, rowCount, dst, 0, n);
}

}  // namespace

// Each member's pointer type selects the template instance.
const ResizePasses kScalarResizePasses{Resample, Resample, Blend, Blend};

const ResizePasses& PickResizePasses() {
    return *Pick(Forms<const ResizePasses*>{&kScalarResizePasses, &kSse2ResizePasses, &kAvx2ResizePasses});
}

}  // namespace kxipp
