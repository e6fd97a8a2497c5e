// The scalar form of the quarter turn's rows, and the pick among the forms.
#include "pcl/turn_row_kernels.h"

#include <kxipp/forms.h>

#include <cstring>

namespace rastrelle {

namespace turn_rows {

void TurnRowsScalar(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                    int width, int rows) {
    for (int r = 0; r < rows; ++r, source += along, out += outNext) {
        const uint8_t* from = source;
        for (int x = 0; x < width; ++x, from += across) std::memcpy(out + 4 * x, from, 4);
    }
}

const TurnRowKernels kScalar{TurnRowsScalar};

}  // namespace turn_rows

const TurnRowKernels& PickTurnRowKernels() {
    return *kxipp::Pick(kxipp::Forms<const TurnRowKernels*>{&turn_rows::kScalar, &turn_rows::kSse2, &turn_rows::kAvx2});
}

}  // namespace rastrelle
