/*
 * Recolours single pixels in place: a solid fill, an overwrite of alpha, and a blend of one colour
 * into the pixel by both alphas. ValidateColorBits comes first and turns down unsuitable images;
 * ProcessPixel then writes without testing the depth again. The alpha overwrite also has a row
 * form that handles whole spans and must give the same bytes as its pixel form.
 */
#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_color_effects.h>

#include "pcl/pixel_channels.h"
#include "pcl/pixel_row_kernels.h"
#include "pcl/row_path.h"

#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kLeaveAlpha = -1;

bool HasAlphaChannel(const FCObjImage* img) {
    if (!img) return false;
    const DibImage& image = *img;
    return image.m_pInfo && image.m_pInfo->biBitCount == kAlphaBitCount;
}

// The word of a 32-bit pixel whose only byte is alpha.
uint32_t AlphaWord(int alpha) { return uint32_t{static_cast<uint8_t>(alpha)} << (8 * kAlpha); }

}  // namespace

namespace rastrelle {

// The effect takes 32-bit images only.
template <>
struct RowPath<FCPixelSetAlphaValue> {
    static void Run(FCPixelSetAlphaValue& effect, const PixelRun& run) {
        const auto mask = PickPixelRowKernels().maskBytes;
        const uint32_t alpha = AlphaWord(effect.m_nAlpha);
        // Keeps the three colour bytes and puts in the new alpha: for 128 the kept bits are
        // 0x00FFFFFF and the added ones 0x80000000.
        run.ForEachSpan([&](uint8_t* first, size_t count) { mask(first, count * 4, ~AlphaWord(0xff), alpha); });
    }
};

constinit const RowHooks kSetAlphaValueRows = HooksFor<FCPixelSetAlphaValue>();

}  // namespace rastrelle

FCPixelFillColor::FCPixelFillColor(tagRGBQUAD crFill, int nAlpha, tagRECT* pRect)
    : m_crFill(crFill), m_nAlpha(nAlpha), m_bFillAlpha(0) {
    SetProcessRect(pRect);
}

FCPixelFillColor::~FCPixelFillColor() = default;

// Sets the flag that ProcessPixel reads, so it has to run for each new image; on a 24-bit one the
// flag stops a write past the pixel's three bytes.
bool FCPixelFillColor::ValidateColorBits(const FCObjImage* img) {
    if (!FCSinglePixelProcessBase::ValidateColorBits(img)) return false;
    m_bFillAlpha = m_nAlpha != kLeaveAlpha && HasAlphaChannel(img);
    return true;
}

void FCPixelFillColor::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    pixel[kBlue] = m_crFill.rgbBlue;
    pixel[kGreen] = m_crFill.rgbGreen;
    pixel[kRed] = m_crFill.rgbRed;
    if (m_bFillAlpha) pixel[kAlpha] = static_cast<uint8_t>(m_nAlpha);
}

FCPixelSetAlphaValue::FCPixelSetAlphaValue(int nAlpha) : m_nAlpha(nAlpha) {}

FCPixelSetAlphaValue::~FCPixelSetAlphaValue() = default;

bool FCPixelSetAlphaValue::ValidateColorBits(const FCObjImage* img) { return HasAlphaChannel(img); }

// Has no leave-alone value, unlike the fill: -1 is cut to its low byte and stores 255.
void FCPixelSetAlphaValue::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    pixel[kAlpha] = static_cast<uint8_t>(m_nAlpha);
}

FCPixelCombineColor::FCPixelCombineColor(tagRGBQUAD crCombine) : m_crCombine(crCombine) {}

FCPixelCombineColor::~FCPixelCombineColor() = default;

bool FCPixelCombineColor::ValidateColorBits(const FCObjImage* img) { return HasAlphaChannel(img); }

// Writes back all four bytes, alpha included, hence the 32-bit requirement.
void FCPixelCombineColor::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    tagRGBQUAD colour;
    std::memcpy(&colour, pixel, sizeof colour);
    FCColor::CombineAlphaPixel(&colour, colour, colour.rgbReserved, m_crCombine, m_crCombine.rgbReserved);
    std::memcpy(pixel, &colour, sizeof colour);
}
