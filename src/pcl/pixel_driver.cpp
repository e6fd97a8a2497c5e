/*
 * Runs a per-pixel effect over an image, row by row, between the effect's hooks. The effect may
 * refuse the image, then may change the clipped rectangle, then gets its pixels one at a time. A
 * refused image or an empty rectangle ends the run before OnEnterProcess, and OnLeaveProcess is
 * then not called either.
 */
#include <rastrelle/pcl_image.h>

#include "pcl/image_view.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cstdint>

using namespace rastrelle;

namespace {

tagRECT ClipToImage(const tagRECT& rect, const DibImage& image) {
    return tagRECT{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, ImageWidth(image)),
                   std::min(rect.bottom, ImageHeight(image))};
}

// A rectangle outside the image comes out of the clipping with crossed edges, such as left 120 and
// right 100 at width 100, so equality alone would miss it.
bool IsEmpty(const tagRECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

void ProcessRows(FCSinglePixelProcessBase& proc, DibImage& image, const tagRECT& rect, ImageProgress* progress) {
    FCObjImage* target = AsObjImage(&image);
    // Read after OnEnterProcess, which may have given the image another bit count.
    const int step = ImageBitCount(image) / 8;
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (rect.left < rect.right) {
            uint8_t* pixel = PixelAddress(image, rect.left, y);
            for (int x = rect.left; x < rect.right; ++x, pixel += step) proc.ProcessPixel(target, x, y, pixel);
        }
        // The height as the image is now: an effect may have re-created it.
        ReportRowDone(progress, y, ImageHeight(image));
    }
}

}  // namespace

void SinglePixelProcessProc(DibImage* img, FCSinglePixelProcessBase& proc, ImageProgress* progress) {
    if (!img) return;
    FCObjImage* target = AsObjImage(img);
    proc.OnCreateImage(target);
    if (!proc.ValidateColorBits(target)) return;

    const tagRECT whole{0, 0, ImageWidth(*img), ImageHeight(*img)};
    tagRECT rect = ClipToImage(proc.m_pProcessRect ? *proc.m_pProcessRect : whole, *img);
    if (IsEmpty(rect)) return;

    proc.OnEnterProcess(target, rect);
    // An effect may have moved the rectangle or re-created the image: keep its writes inside.
    rect = ClipToImage(rect, *img);
    if (progress) progress->Start();
    ProcessRows(proc, *img, rect, progress);
    proc.OnLeaveProcess(target);
}
