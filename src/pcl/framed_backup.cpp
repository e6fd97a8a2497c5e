// The framed backup of the window effects, built row by row from the picture.
#include "pcl/framed_backup.h"

#include "core/pixel_access.h"
#include "pcl/box_frame.h"

#include <memory>

// Each row of the frame is written once, straight from the picture: no copy of the picture and
// no stretch of the whole frame is made first. A backup already of the frame's geometry keeps
// its pixel block.
DibImage* rastrelle::TakeFramedBackup(FCSinglePixelProcessBase& proc, const FCObjImage* img, int left, int top,
                                      int right, int bottom) {
    BoxFrame frame;
    if (!img || !BoxFrame::Expanded(*img, 1, left, top, right, bottom, frame)) return nullptr;
    std::unique_ptr<FCObjImage> made;
    DibImage* backup = proc.m_pBackupImage != img ? proc.m_pBackupImage : nullptr;
    if (!backup) {
        made = std::make_unique<FCObjImage>();
        backup = made.get();
    }
    if (!backup->Create(frame.Width(), frame.Height(), ImageBitCount(*img)) || !backup->m_pBits) return nullptr;
    for (int y = 0; y < frame.Height(); ++y) frame.BuildPictureRow(y, RowFromTop(*backup, y));
    if (made) {
        delete proc.m_pBackupImage;
        proc.m_pBackupImage = made.release();
    }
    return backup;
}
