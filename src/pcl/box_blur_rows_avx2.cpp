// The box blur's row steps in AVX2: four columns and four output pixels at a time.
#include <kxipp/cpu.h>

#include "pcl/box_blur_core.h"
#include "pcl/box_blur_rows.h"
#include "pcl/box_blur_scalar.h"

#include <cstdint>
#include <emmintrin.h>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include "colour/lanes32_sse2.h"
#include "colour/lanes32_avx2.h"
#include "pcl/box_blur_lanes.h"

namespace rastrelle::box_rows {

namespace {

using kxipp::Lanes8;

// The windows of pixels x and x + 1, moved on from the one before x, which becomes x + 1's.
[[gnu::always_inline]] inline Lanes8 TwoWindows(Lanes4& window, const int32_t* sums, int n, int x) {
    const Lanes4 low = window = NextWindow(window, sums, n, x);
    const Lanes4 high = window = NextWindow(window, sums, n, x + 1);
    return Lanes8{_mm256_inserti128_si256(_mm256_castsi128_si256(low.v), high.v, 1)};
}

// The windows move on one pixel at a time, as in one-pixel steps; four of them are divided two
// to a register.
template <BoxAlpha Alpha>
struct Avx2Row {
    static void Write(const int32_t* sums, int n, int width, uint8_t* out) {
        const WindowDivision<Lanes8> division(n);
        Lanes4 window = FirstWindow(sums, n);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const Lanes8 first = TwoWindows(window, sums, n, x), second = TwoWindows(window, sums, n, x + 2);
            StoreBytes(out + 4 * x, Finished<Lanes8, Alpha>(division, first),
                       Finished<Lanes8, Alpha>(division, second));
        }
        PixelByPixel<Alpha>(window, sums, n, x, width, out);
    }
};

}  // namespace

const BoxRowKernels kAvx2{UpdateColumns<Lanes8>, WriteRowOf<Avx2Row>};

}  // namespace rastrelle::box_rows

KXIPP_AVX2_END
