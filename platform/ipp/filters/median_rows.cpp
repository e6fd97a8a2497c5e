// The plain C++ median row kernels, and the pick among the levels.
#include "filters/median_rows.h"

#include "core/forms.h"
#include "filters/median_row_entries.h"
#include "filters/median_row_forms.h"

namespace kxipp {

const MedianRows kScalarMedianRows{median::kEntries<ByteLanes>.three, median::kEntries<ByteLanes>.cross,
                                   median::kEntries<ByteLanes>.square3, nullptr};

const MedianRows& PickMedianRows() {
    return *Pick(Forms<const MedianRows*>{&kScalarMedianRows, &kSse2MedianRows, &kAvx2MedianRows});
}

}  // namespace kxipp
