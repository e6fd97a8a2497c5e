// The per-pixel driver: the order of a processor's calls, and the progress after each row.
#include <rastrelle/pcl_image.h>

#include "pcl/image_view.h"
#include "pcl/row_path.h"

#include <algorithm>
#include <cstdint>

using namespace rastrelle;

namespace {

// The result can be inverted when the rectangle misses the image: columns 10 to 20 on a width of 5
// give left 10 and right 5, which IsEmpty reports as empty.
tagRECT ClipToImage(const tagRECT& rect, const DibImage& image) {
    return tagRECT{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, ImageWidth(image)),
                   std::min(rect.bottom, ImageHeight(image))};
}

bool IsEmpty(const tagRECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

void ProcessPixels(FCSinglePixelProcessBase& proc, const PixelRun& run) {
    FCObjImage* target = AsObjImage(&run.Image());
    run.ForEachPixel([&](int x, int y, uint8_t* pixel) { proc.ProcessPixel(target, x, y, pixel); });
}

}  // namespace

void SinglePixelProcessProc(DibImage* img, FCSinglePixelProcessBase& proc, ImageProgress* progress) {
    if (!img) return;
    FCObjImage* target = AsObjImage(img);
    proc.OnCreateImage(target);
    if (!proc.ValidateColorBits(target)) return;

    // Measured after OnCreateImage, which gets the image as writable and could resize it.
    const tagRECT whole{0, 0, ImageWidth(*img), ImageHeight(*img)};
    // A null m_pProcessRect selects the whole image.
    tagRECT rect = ClipToImage(proc.m_pProcessRect ? *proc.m_pProcessRect : whole, *img);
    // Leaving here comes before either enter step, so OnLeaveProcess is not called.
    if (IsEmpty(rect)) return;

    // A row path without an enter hook still gets OnEnterProcess. Either enter step takes rect by
    // reference and can change what is run.
    const RowHooks* rows = FindRowPath(proc);
    if (rows && rows->enter)
        rows->enter(proc, target, rect);
    else
        proc.OnEnterProcess(target, rect);
    // An effect may have moved the rectangle or re-created the image: keep its writes inside.
    const PixelRun run(*img, ClipToImage(rect, *img), progress);
    if (progress) progress->Start();
    if (rows)
        rows->run(proc, run);
    else
        ProcessPixels(proc, run);
    proc.OnLeaveProcess(target);
}
