// The scalar form of the box blur's row steps, and the pick among the forms.
#include "pcl/box_blur_rows.h"

#include <kxipp/forms.h>

#include "pcl/box_blur_scalar.h"

namespace rastrelle {

namespace box_rows {

const BoxRowKernels kScalar{UpdateColumnsScalar<int32_t>, WriteRowScalar<int32_t>};
const BoxWeightKernels kWeightsScalar{UpdateWeightsScalar<int32_t>, WriteMeansScalar<int32_t>};

}  // namespace box_rows

const BoxRowKernels& PickBoxRowKernels() {
    return *kxipp::Pick(kxipp::Forms<const BoxRowKernels*>{&box_rows::kScalar, &box_rows::kSse2, &box_rows::kAvx2});
}

const BoxWeightKernels& PickBoxWeightKernels() {
    return *kxipp::Pick(kxipp::Forms<const BoxWeightKernels*>{&box_rows::kWeightsScalar, &box_rows::kWeightsSse2});
}

}  // namespace rastrelle
