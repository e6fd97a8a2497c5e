/*
 * Recolours pixels in place through the HLS colour model. The colour tone effect does its
 * conversions up front: its constructor fills one 256-entry table per channel, and each pixel is
 * then reduced to its grey level and looked up. The hue and saturation effect has no table; it
 * converts the pixel to HLS, scales two components by percentages and converts back. Neither
 * writes the alpha byte.
 */
#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/pixel_channels.h"

#include <cmath>

using namespace rastrelle;

namespace {

inline constexpr int kUnchanged = 100;
inline constexpr double kOneThird = 1.0 / 3.0;
// HLStoRGB folds hues only as far as red's channel, at H + 1/3, stays at or below this.
inline constexpr double kLastFoldedHue = 2.0;

tagRGBTRIPLE ColourOf(const uint8_t* pixel) { return tagRGBTRIPLE{pixel[kBlue], pixel[kGreen], pixel[kRed]}; }

void SetColour(uint8_t* pixel, const tagRGBTRIPLE& c) {
    pixel[kBlue] = c.rgbtBlue;
    pixel[kGreen] = c.rgbtGreen;
    pixel[kRed] = c.rgbtRed;
}

// The level darkens the colour a second time: a channel of 128 at level 128 gives 128 / 255 * 128
// = 64.25, stored as 64.
int TonedEntry(uint8_t channel, int level) { return TruncToInt((channel / 255.0) * level); }

}  // namespace

FCPixelColorTone::FCPixelColorTone(tagRGBQUAD& crTone) {
    double hue, lightness, saturation;
    FCColor::RGBtoHLS(tagRGBTRIPLE{crTone.rgbBlue, crTone.rgbGreen, crTone.rgbRed}, &hue, &lightness, &saturation);
    for (int i = 0; i < 256; ++i) {
        const tagRGBTRIPLE c = FCColor::HLStoRGB(hue, i / 255.0, saturation);
        m_RedLUT[i] = TonedEntry(c.rgbtRed, i);
        m_GreenLUT[i] = TonedEntry(c.rgbtGreen, i);
        m_BlueLUT[i] = TonedEntry(c.rgbtBlue, i);
    }
}

FCPixelColorTone::~FCPixelColorTone() = default;

void FCPixelColorTone::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    const uint32_t gray = GrayLevel(pixel);
    pixel[kBlue] = static_cast<uint8_t>(m_BlueLUT[gray]);
    pixel[kGreen] = static_cast<uint8_t>(m_GreenLUT[gray]);
    pixel[kRed] = static_cast<uint8_t>(m_RedLUT[gray]);
}

FCPixelHueSaturation::FCPixelHueSaturation(int nHuePercent, int nSatPercent)
    : m_nHuePercent(nHuePercent > 0 ? nHuePercent : 0), m_nSatPercent(nSatPercent > 0 ? nSatPercent : 0) {}

FCPixelHueSaturation::~FCPixelHueSaturation() = default;

// A hue scaled past the reach of HLStoRGB's own fold is taken back by whole turns; every hue
// that fold handles is left as it is.
void FCPixelHueSaturation::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    double hue, lightness, saturation;
    FCColor::RGBtoHLS(ColourOf(pixel), &hue, &lightness, &saturation);
    // At 100 percent the value skips the arithmetic, so rounding cannot shift it.
    if (m_nHuePercent != kUnchanged) hue = (m_nHuePercent * hue) / 100.0;
    if (m_nSatPercent != kUnchanged) saturation = (m_nSatPercent * saturation) / 100.0;
    // Hue 0.9 at 200 percent is 1.8, and 1.8 + 1/3 passes 2, so it becomes 0.8; hue 0.8 gives 1.6
    // and is left to the fold.
    if (hue + kOneThird > kLastFoldedHue) hue -= std::floor(hue);
    SetColour(pixel, FCColor::HLStoRGB(hue, lightness, saturation));
}
