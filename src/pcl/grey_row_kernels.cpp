// The scalar form of the grey row steps, and the pick among the forms.
#include "pcl/grey_row_kernels.h"

#include <kxipp/forms.h>

namespace rastrelle {

namespace grey_rows {

namespace {

constexpr bool HundredthIsExact() {
    const int most = 255 * (kRedGreyWeight + kGreenGreyWeight + kBlueGreyWeight);
    for (int sum = 0; sum <= most; ++sum)
        if ((sum * kHundredth) >> kHundredthShift != sum / 100) return false;
    return true;
}
static_assert(HundredthIsExact());

}  // namespace

void GreyScalar(uint8_t* p, size_t count) {
    for (size_t i = 0; i < count; ++i, p += 4) GreyPixel(p);
}

void ThresholdScalar(uint8_t* p, size_t count, int level) {
    for (size_t i = 0; i < count; ++i, p += 4) ThresholdPixel(p, level);
}

const GreyRowKernels kScalar{GreyScalar, ThresholdScalar};

}  // namespace grey_rows

const GreyRowKernels& PickGreyRowKernels() {
    return *kxipp::Pick(kxipp::Forms<const GreyRowKernels*>{&grey_rows::kScalar, &grey_rows::kSse2, &grey_rows::kAvx2});
}

}  // namespace rastrelle
