/*
 * Copies the image into the processor's backup and enlarges that copy in place.
 */
#include "pcl/framed_backup.h"

#include "pcl/effect_run.h"
#include "pcl/image_view.h"

#include <cstdint>

DibImage* rastrelle::TakeFramedBackup(FCSinglePixelProcessBase& proc, const FCObjImage* img, int left, int top,
                                      int right, int bottom) {
    DibImage* backup = TakeBackup(proc, img);
    if (!backup) return nullptr;
    // Computed before the expansion changes the size. ExpandImageFrame reports no failure, so
    // comparing sizes afterwards detects it; a 64-bit sum outside the int range can never match.
    const int64_t width = int64_t{ImageWidth(*backup)} + left + right;
    const int64_t height = int64_t{ImageHeight(*backup)} + top + bottom;
    ExpandImageFrame(*backup, 1, left, top, right, bottom);
    return ImageWidth(*backup) == width && ImageHeight(*backup) == height ? backup : nullptr;
}
