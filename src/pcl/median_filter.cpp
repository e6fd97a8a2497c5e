#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/framed_backup.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/pixel_channels.h"

#include <cstdint>
#include <memory>

using namespace rastrelle;

namespace {

inline constexpr int kMinSide = 1;
inline constexpr int kMaxSide = 255;
inline constexpr int kKeys = 256;

}  // namespace

FCPixelMedianFilter::FCPixelMedianFilter(int nSize)
    : m_nSize(LimitUpperFirst(nSize, kMinSide, kMaxSide)), m_nCount(m_nSize * m_nSize) {}

FCPixelMedianFilter::~FCPixelMedianFilter() = default;

// The window of pixel (x, y) is columns x - h .. x - h + size - 1 of the image, and rows alike.
void FCPixelMedianFilter::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    m_pWindow = std::make_unique<WindowRecord[]>(m_nCount);
    const int before = m_nSize / 2;
    const int after = m_nSize % 2 == 0 ? before - 1 : before;
    const DibImage* framed = TakeFramedBackup(*this, img, before, before, after, after);
    if (!framed) return SkipRun(rect);
    m_pColorCopy = std::make_unique<FCObjImage>();
    if (!m_pColorCopy->CopyFrom(*framed)) SkipRun(rect);
}

// The record that a stable sort by key would put in the middle: the keys are bytes, so it is
// found by counting, without sorting.
void FCPixelMedianFilter::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const DibImage& keys = *m_pBackupImage;
    const DibImage& colours = *m_pColorCopy;
    const int step = ImageBitCount(keys) / 8;
    int keyCounts[kKeys] = {};
    WindowRecord* record = m_pWindow.get();
    for (int j = 0; j < m_nSize; ++j) {
        const uint8_t* key = PixelAddress(keys, x, y + j);
        const uint8_t* colour = PixelAddress(colours, x, y + j);
        for (int i = 0; i < m_nSize; ++i, key += step, colour += step, ++record) {
            *record = WindowRecord{tagRGBTRIPLE{colour[kBlue], colour[kGreen], colour[kRed]}, key[kBlue]};
            ++keyCounts[record->key];
        }
    }
    int rank = m_nCount / 2;
    int middleKey = 0;
    while (rank >= keyCounts[middleKey]) rank -= keyCounts[middleKey++];
    const WindowRecord* middle = m_pWindow.get();
    for (;; ++middle)
        if (middle->key == middleKey && rank-- == 0) break;
    pixel[kBlue] = middle->colour.rgbtBlue;
    pixel[kGreen] = middle->colour.rgbtGreen;
    pixel[kRed] = middle->colour.rgbtRed;
}

void FCPixelMedianFilter::OnLeaveProcess(FCObjImage*) {
    m_pColorCopy.reset();
    m_pWindow.reset();
}
