// The SSE2 row kernels of erosion and dilation, 16 bytes at a time.
#include <kxipp/lanes_sse2.h>

#include "morphology/pick_row_entries.h"
#include "morphology/pick_row_forms.h"

namespace kxipp {

const MorphRows kSse2MorphRows = morphology::kEntries<Sse2Lanes>;

}  // namespace kxipp
