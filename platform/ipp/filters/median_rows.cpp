// The plain C++ median row kernels, and the pick among the levels.
#include "filters/median_rows.h"

#include <kxipp/forms.h>

#include "filters/median_row_entries.h"
#include "filters/median_row_forms.h"

namespace kxipp {

namespace {

constexpr MedianRows kPlain = median::kEntries<ByteLanes>;

}  // namespace

const MedianRows kScalarMedianRows{kPlain.three, kPlain.cross, kPlain.sort3, kPlain.select9, nullptr, nullptr};

const MedianRows& PickMedianRows() {
    return *Pick(Forms<const MedianRows*>{&kScalarMedianRows, &kSse2MedianRows, &kAvx2MedianRows});
}

}  // namespace kxipp
