// The SSE2 median row kernels, 16 bytes at a time.
#include <kxipp/lanes_sse2.h>

#include "filters/median_row_entries.h"
#include "filters/median_row_forms.h"

namespace kxipp {

const MedianRows kSse2MedianRows = median::kEntries<Sse2Lanes>;

}  // namespace kxipp
