// The progress report after a finished row: y * 100 / height, nothing for a null interface
// or an image without rows.
#pragma once

#include <rastrelle/pcl_image.h>

#include <cstdint>

namespace rastrelle {

inline void ReportRowDone(ImageProgress* progress, int y, int height) {
    if (progress && height > 0) progress->SetProgress(static_cast<int>(int64_t{y} * 100 / height));
}

}  // namespace rastrelle
