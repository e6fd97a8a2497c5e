#include "geometry/resize_passes.h"

#include "geometry/resize_fixed_point.h"
#include "geometry/resize_pass_forms.h"

namespace kxipp {

#if defined(KXIPP_X86_FORMS)

void ResampleRow(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst) {
    HaveAvx2() ? ResampleRowAvx2(src, origin, filter, dst) : ResampleRowSse2(src, origin, filter, dst);
}
void ResampleRow(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst) {
    HaveAvx2() ? ResampleRowAvx2(src, origin, filter, dst) : ResampleRowSse2(src, origin, filter, dst);
}
void BlendRows(const uint8_t* const* rows, const int16_t* weights, int rowCount, int16_t* dst, int n) {
    HaveAvx2() ? BlendRowsAvx2(rows, weights, rowCount, dst, n) : BlendRowsSse2(rows, weights, rowCount, dst, n);
}
void BlendRows(const int16_t* const* rows, const int16_t* weights, int rowCount, uint8_t* dst, int n) {
    HaveAvx2() ? BlendRowsAvx2(rows, weights, rowCount, dst, n) : BlendRowsSse2(rows, weights, rowCount, dst, n);
}

#else

namespace {

template <typename In, typename Out>
void Resample(const In* src, int origin, const AxisFilter& filter, Out* dst) {
    for (int x = 0; x < filter.count; ++x) {
        const In* p = src + static_cast<std::ptrdiff_t>(filter.start[x] - origin) * 4;
        const int16_t* weights = filter.WeightsOf(x);
        for (int c = 0; c < 4; ++c) {
            int32_t sum = kRounding<Out>;
            for (int k = 0; k < filter.taps; ++k) sum += int32_t{weights[k]} * p[4 * k + c];
            dst[4 * x + c] = static_cast<Out>(sum >> kShift<Out>);
        }
    }
}

}  // namespace

void ResampleRow(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst) {
    Resample(src, origin, filter, dst);
}
void ResampleRow(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst) {
    Resample(src, origin, filter, dst);
}
void BlendRows(const uint8_t* const* rows, const int16_t* weights, int rowCount, int16_t* dst, int n) {
    BlendRowsScalar(rows, weights, rowCount, dst, 0, n);
}
void BlendRows(const int16_t* const* rows, const int16_t* weights, int rowCount, uint8_t* dst, int n) {
    BlendRowsScalar(rows, weights, rowCount, dst, 0, n);
}

#endif

}  // namespace kxipp
