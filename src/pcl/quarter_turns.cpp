#include <rastrelle/pcl_geometric_effects.h>

#include "core/dib_geometry.h"
#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/recreate_image.h"
#include "pcl/whole_pixel.h"

#include <algorithm>
#include <cstring>

using namespace rastrelle;

namespace {

// At 8 bits or fewer the pixels are indices into the colour table, which the turned image
// keeps.
void CopyColourTable(const DibImage& from, DibImage& to) {
    const int bitCount = ImageBitCount(to);
    if (bitCount > kMaxTableBitCount) return;
    const int64_t bytes = std::min<int64_t>(DibInfoSize(*from.m_pInfo), DibInfoBlockSize(bitCount)) - kInfoHeaderSize;
    std::memcpy(to.m_pInfo + 1, from.m_pInfo + 1, static_cast<size_t>(bytes));
    to.m_pInfo->biClrUsed = from.m_pInfo->biClrUsed;
    to.m_pInfo->biClrImportant = from.m_pInfo->biClrImportant;
}

}  // namespace

FCPixelRotate90::FCPixelRotate90() = default;

FCPixelRotate90::~FCPixelRotate90() = default;

bool FCPixelRotate90::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

// The image becomes bH x bW and the whole of it is processed, whatever the rectangle.
void FCPixelRotate90::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    DibImage* backup = TakeBackup(*this, img);
    if (!backup) return SkipRun(rect);
    const int turnedWidth = ImageHeight(*backup);
    const int turnedHeight = ImageWidth(*backup);
    DibImage& image = *img;
    if (!RecreateImage(image, turnedWidth, turnedHeight, ImageBitCount(*backup), backup)) return SkipRun(rect);
    CopyColourTable(*backup, image);
    rect = tagRECT{0, 0, turnedWidth, turnedHeight};
}

// The top row of the result is the left column of the source read upwards.
void FCPixelRotate90::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& backup = *m_pBackupImage;
    CopyWholePixel(pixel, PixelAddress(backup, y, ImageHeight(backup) - 1 - x), WholePixelBytes(*img));
}

FCPixelRotate270::FCPixelRotate270() = default;

FCPixelRotate270::~FCPixelRotate270() = default;

void FCPixelRotate270::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& backup = *m_pBackupImage;
    CopyWholePixel(pixel, PixelAddress(backup, ImageWidth(backup) - 1 - y, x), WholePixelBytes(*img));
}
