#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/framed_backup.h"
#include "pcl/grey_image.h"
#include "pcl/image_view.h"
#include "pcl/pixel_channels.h"

#include <memory>

using namespace rastrelle;

namespace {

inline constexpr int kMinRadius = 1;
inline constexpr int kLevels = 256;

}  // namespace

FCPixelOilPaint::FCPixelOilPaint(int nRadius) : m_nRadius(nRadius), m_nLength(0) {}

FCPixelOilPaint::~FCPixelOilPaint() = default;

// The window of pixel (x, y) is the square of side 2 radius + 1 centred on it. A radius
// whose framed image no image can hold ends the run.
void FCPixelOilPaint::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    if (m_nRadius < kMinRadius) m_nRadius = kMinRadius;
    const DibImage* framed = TakeFramedBackup(*this, img, m_nRadius, m_nRadius, m_nRadius, m_nRadius);
    if (!framed) return SkipRun(rect);
    m_nLength = 2 * m_nRadius + 1;
    m_pGrayImage = std::make_unique<FCObjImage>();
    if (!MakeGreyImage(*framed, *m_pGrayImage)) SkipRun(rect);
}

// The first level to reach a new highest count wins, with the colour of the pixel where it
// did.
void FCPixelOilPaint::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const DibImage& colours = *m_pBackupImage;
    const DibImage& grey = *m_pGrayImage;
    const int step = ImageBitCount(colours) / 8;
    int counts[kLevels] = {};
    int highest = 0;
    const uint8_t* best = nullptr;
    for (int j = 0; j < m_nLength; ++j) {
        const uint8_t* level = RowFromTop(grey, y + j) + x;
        const uint8_t* colour = PixelAddress(colours, x, y + j);
        for (int i = 0; i < m_nLength; ++i, colour += step)
            if (++counts[level[i]] > highest) {
                highest = counts[level[i]];
                best = colour;
            }
    }
    pixel[kBlue] = best[kBlue];
    pixel[kGreen] = best[kGreen];
    pixel[kRed] = best[kRed];
}

void FCPixelOilPaint::OnLeaveProcess(FCObjImage*) { m_pGrayImage.reset(); }
