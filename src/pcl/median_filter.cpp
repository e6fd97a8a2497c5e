#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/framed_backup.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/median_rows.h"
#include "pcl/median_window.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

#include <cstdint>
#include <memory>

using namespace rastrelle;

namespace {

inline constexpr int kMinSide = 1;
inline constexpr int kMaxSide = 255;

}  // namespace

namespace rastrelle {

template <>
struct RowPath<FCPixelMedianFilter> {
    // The backup framed so that the window of pixel (x, y), columns x - h .. x - h + size - 1
    // of the image and rows alike, starts at (x, y) of the frame; null when it could not be
    // made.
    static const DibImage* TakeFrame(FCPixelMedianFilter& effect, const FCObjImage* img) {
        const int before = effect.m_nSize / 2;
        const int after = effect.m_nSize % 2 == 0 ? before - 1 : before;
        return TakeFramedBackup(effect, img, before, before, after, after);
    }

    // The frame alone: the rows read it directly, without the copy of it and the window
    // records that ProcessPixel fills.
    static void Enter(FCPixelMedianFilter& effect, FCObjImage* img, tagRECT& rect) {
        if (!TakeFrame(effect, img)) SkipRun(rect);
    }

    static void Run(FCPixelMedianFilter& effect, const PixelRun& run) {
        if (run.Width() <= 0 || run.Rect().bottom <= run.Rect().top) return;
        MedianRowFilter rows(*effect.m_pBackupImage, effect.m_nSize, run.Rect().left, run.Width());
        run.ForEachRow([&](uint8_t* first, int, int y) { rows.Row(y, first); });
    }
};

constinit const RowHooks kMedianRows = HooksFor<FCPixelMedianFilter>();

}  // namespace rastrelle

FCPixelMedianFilter::FCPixelMedianFilter(int nSize)
    : m_nSize(LimitUpperFirst(nSize, kMinSide, kMaxSide)), m_nCount(m_nSize * m_nSize) {}

FCPixelMedianFilter::~FCPixelMedianFilter() = default;

void FCPixelMedianFilter::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    m_pWindow = std::make_unique<WindowRecord[]>(m_nCount);
    const DibImage* framed = RowPath<FCPixelMedianFilter>::TakeFrame(*this, img);
    if (!framed) return SkipRun(rect);
    m_pColorCopy = std::make_unique<FCObjImage>();
    if (!m_pColorCopy->CopyFrom(*framed)) SkipRun(rect);
}

void FCPixelMedianFilter::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const DibImage& keys = *m_pBackupImage;
    const DibImage& colours = *m_pColorCopy;
    const int step = ImageBitCount(keys) / 8;
    WindowRecord* record = m_pWindow.get();
    for (int j = 0; j < m_nSize; ++j) {
        const uint8_t* key = PixelAddress(keys, x, y + j);
        const uint8_t* colour = PixelAddress(colours, x, y + j);
        for (int i = 0; i < m_nSize; ++i, key += step, colour += step, ++record)
            *record = WindowRecord{tagRGBTRIPLE{colour[kBlue], colour[kGreen], colour[kRed]}, key[kBlue]};
    }
    const WindowRecord* window = m_pWindow.get();
    const WindowRecord& middle = window[MiddleRecord(m_nCount, [window](int k) { return window[k].key; })];
    pixel[kBlue] = middle.colour.rgbtBlue;
    pixel[kGreen] = middle.colour.rgbtGreen;
    pixel[kRed] = middle.colour.rgbtRed;
}

void FCPixelMedianFilter::OnLeaveProcess(FCObjImage*) {
    m_pColorCopy.reset();
    m_pWindow.reset();
}
