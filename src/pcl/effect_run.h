// Steps that the effects share at the start of a run.
#pragma once

#include <rastrelle/pcl_image.h>

#include "core/pixel_access.h"

namespace rastrelle {

// Ends the run before its first pixel: the driver processes nothing of an empty rectangle.
inline void SkipRun(tagRECT& rect) { rect = tagRECT{0, 0, 0, 0}; }

// Whether two images have the same width, height and bit count, and pixels.
inline bool SameGeometry(const DibImage& a, const DibImage& b) {
    return a.m_pBits && b.m_pBits && ImageWidth(a) == ImageWidth(b) && ImageHeight(a) == ImageHeight(b) &&
           ImageBitCount(a) == ImageBitCount(b);
}

// Replaces the processor's backup by a copy of img; the backup, or null when the copy could
// not be made whole.
inline DibImage* TakeBackup(FCSinglePixelProcessBase& proc, const FCObjImage* img) {
    proc.SetBackupImage(img);
    DibImage* backup = proc.m_pBackupImage;
    return backup && SameGeometry(*backup, *img) ? backup : nullptr;
}

}  // namespace rastrelle
