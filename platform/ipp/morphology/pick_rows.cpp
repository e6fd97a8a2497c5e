// The plain C++ row kernels of erosion and dilation, and the pick among the levels.
#include "morphology/pick_rows.h"

#include <kxipp/forms.h>

#include "morphology/pick_row_entries.h"
#include "morphology/pick_row_forms.h"

namespace kxipp {

const MorphRows kScalarMorphRows = morphology::kEntries<ByteLanes>;

const MorphRows& PickMorphRows() {
    return *Pick(Forms<const MorphRows*>{&kScalarMorphRows, &kSse2MorphRows, &kAvx2MorphRows});
}

}  // namespace kxipp
