// The backup of the window effects: the image enlarged by margins, so that windows reaching
// past the edges need no bounds test.
#pragma once

#include <rastrelle/pcl_image.h>

namespace rastrelle {

// Replaces the processor's backup by a copy of img enlarged by the four margins, filled as
// FCObjImage::ExpandFrame with copyEdge fills them (from a nearest-neighbour stretch of the
// picture). The backup, or null when it could not be made whole.
DibImage* TakeFramedBackup(FCSinglePixelProcessBase& proc, const FCObjImage* img, int left, int top, int right,
                           int bottom);

}  // namespace rastrelle
