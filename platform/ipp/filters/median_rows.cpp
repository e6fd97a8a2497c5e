// The plain C++ median row kernels, and the pick among the levels.
#include "filters/median_rows.h"

#include "core/forms.h"
#include "filters/median_row_entries.h"
#include "filters/median_row_forms.h"

namespace kxipp {

const MedianRows kScalarMedianRows{
    median::kEntries<median::ByteOps>.three, median::kEntries<median::ByteOps>.cross,
    median::kEntries<median::ByteOps>.square3, nullptr};

const MedianRows& PickMedianRows() {
    return *Pick(Forms<const MedianRows*>{&kScalarMedianRows, &kSse2MedianRows, &kAvx2MedianRows});
}

}  // namespace kxipp
