#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/pixel_channels.h"

#include <initializer_list>

using namespace rastrelle;

namespace {

inline constexpr int kPlaneBitCount = 8;

bool IsPlaneOf(const DibImage* plane, int width, int height) {
    return plane && plane->m_pBits && ImageBitCount(*plane) == kPlaneBitCount && ImageWidth(*plane) == width &&
           ImageHeight(*plane) == height;
}

// Whether all three are 8-bit planes of one size, none of them the image itself.
bool ArePlanes(const DibImage* red, const DibImage* green, const DibImage* blue, const DibImage* image) {
    if (!red || red == image || green == image || blue == image) return false;
    const int width = ImageWidth(*red);
    const int height = ImageHeight(*red);
    return IsPlaneOf(red, width, height) && IsPlaneOf(green, width, height) && IsPlaneOf(blue, width, height);
}

uint8_t& PlaneByte(const DibImage& plane, int x, int y) { return RowFromTop(plane, y)[x]; }

}  // namespace

FCPixelSpliteChannel_RGB::FCPixelSpliteChannel_RGB(FCObjImage* pRed, FCObjImage* pGreen, FCObjImage* pBlue)
    : m_pRed(pRed), m_pGreen(pGreen), m_pBlue(pBlue) {}

FCPixelSpliteChannel_RGB::~FCPixelSpliteChannel_RGB() = default;

// The planes are re-created red, green, blue; a plane that is the image would destroy it.
void FCPixelSpliteChannel_RGB::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    const int width = ImageWidth(*img);
    const int height = ImageHeight(*img);
    for (FCObjImage* plane : {m_pRed, m_pGreen, m_pBlue}) {
        if (!plane || plane == img) return SkipRun(rect);
        static_cast<DibImage*>(plane)->Create(width, height, kPlaneBitCount);
    }
    if (!ArePlanes(m_pRed, m_pGreen, m_pBlue, img) || !IsPlaneOf(m_pRed, width, height)) SkipRun(rect);
}

void FCPixelSpliteChannel_RGB::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    PlaneByte(*m_pBlue, x, y) = pixel[kBlue];
    PlaneByte(*m_pGreen, x, y) = pixel[kGreen];
    PlaneByte(*m_pRed, x, y) = pixel[kRed];
}

FCPixelCombineChannel_RGB::FCPixelCombineChannel_RGB(FCObjImage* pRed, FCObjImage* pGreen, FCObjImage* pBlue)
    : m_pRed(pRed), m_pGreen(pGreen), m_pBlue(pBlue) {}

FCPixelCombineChannel_RGB::~FCPixelCombineChannel_RGB() = default;

void FCPixelCombineChannel_RGB::OnCreateImage(FCObjImage* img) {
    if (ArePlanes(m_pRed, m_pGreen, m_pBlue, img))
        static_cast<DibImage*>(img)->Create(ImageWidth(*m_pRed), ImageHeight(*m_pRed), kAlphaBitCount);
}

// Planes that do not cover the image, because they were missing or mismatched or the image
// could not take their size, refuse it.
bool FCPixelCombineChannel_RGB::ValidateColorBits(const FCObjImage* img) {
    return FCSinglePixelProcessBase::ValidateColorBits(img) && ArePlanes(m_pRed, m_pGreen, m_pBlue, img) &&
           IsPlaneOf(m_pRed, ImageWidth(*img), ImageHeight(*img));
}

// Alpha exists at 32 bits only.
void FCPixelCombineChannel_RGB::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    pixel[kBlue] = PlaneByte(*m_pBlue, x, y);
    pixel[kGreen] = PlaneByte(*m_pGreen, x, y);
    pixel[kRed] = PlaneByte(*m_pRed, x, y);
    if (ImageBitCount(*img) == kAlphaBitCount) pixel[kAlpha] = kOpaque;
}
